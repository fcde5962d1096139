/*
 * Runs each request in a task of its own and brings the answer back to the main thread. Get starts
 * the task, which blocks in Fetch and then posts `onDone`. The transfers share `isClosing`: once
 * the destructor sets it, ShouldAbort makes curl give up.
 */
#include "platform/local/CurlHttp.h"

#include <chrono>

#include <curl/curl.h>

#include "engine/core/MainThread.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr size_t kLargestBody = 32 << 20;

size_t Append(char* data, size_t, size_t count, void* destination) {
  std::string& body = *static_cast<std::string*>(destination);
  body.append(data, count);
  // Taking fewer bytes than were offered makes curl fail the transfer, which ends a body over 32
  // MiB.
  return body.size() > kLargestBody ? 0 : count;
}

int ShouldAbort(void* isClosing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(isClosing)->load();
}

HttpResponse Fetch(const std::string& url, std::atomic<bool>& isClosing) {
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* const curl = owner.get();
  HttpResponse response;
  char detail[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals, which do not suit several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  // Without this curl would not call ShouldAbort.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isClosing);
  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
    return {.error = *detail != '\0' ? detail : curl_easy_strerror(result)};
  }
  return response;
}

}  // namespace

CurlHttp::~CurlHttp() {
  // Futures from std::async wait for their tasks when destroyed. `requests` is declared after
  // `isClosing` and so goes first, while the flag that the tasks read still exists.
  isClosing = true;
}

void CurlHttp::Get(std::string url, std::function<void(HttpResponse)> onDone) {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  std::erase_if(requests, [](const std::future<void>& request) {
    return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  requests.push_back(
      std::async(std::launch::async, [this, url = std::move(url), onDone = std::move(onDone)]() mutable {
        // Fetch runs here, on the task's thread, while the capture is built; only the call to
        // `onDone` is posted.
        engine::MainThread::Post(
            [onDone = std::move(onDone), response = Fetch(url, isClosing)] { onDone(response); });
      }));
}

}  // namespace platform
