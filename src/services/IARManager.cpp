/*
 * Runs the store's prompt as one routine in two steps: it asks the client for a review info, then
 * launches the prompt with it. Each step suspends the routine until its answer comes back on the
 * main thread. The first error ends the run.
 */
#include "services/IARManager.h"

#include "engine/core/Trace.h"
#include "framework/util/WaitForCallback.h"
#include "services/AnalyticsManager.h"
#include "services/OnMainThread.h"

using platform::ReviewInfo;

Routine IARManager::OpenRateGameAPI() {
  // Runs may overlap, so each works with its own copy.
  const auto client = _reviewManager = Service<platform::Review>().CreateClient();
  errorMessage.clear();

  const WaitForCallback<std::pair<ReviewInfo, std::string>> request([&](auto done) {
    client->RequestInfo(OnMainThread(*this, [done](ReviewInfo info, std::string error) {
      done({info, error});
    }));
  });
  co_await request;
  if (NoteFailure(request.Result().second)) {
    co_return;
  }

  _playReviewInfo = request.Result().first;
  const WaitForCallback<std::string> launch(
      [&](auto done) { client->Launch(*_playReviewInfo, OnMainThread(*this, done)); });
  co_await launch;
  _playReviewInfo.reset();
  if (!NoteFailure(launch.Result())) {
    Trace("RateApi Complete");
    AnalyticsManager::Instance().LogEvent_ShowRating();
  }
}

// Returns true for a failure. An empty string means success and leaves `errorMessage` as it was.
bool IARManager::NoteFailure(const std::string& error) {
  if (!error.empty()) {
    errorMessage = error;
    Log::Error("{}", error);
  }
  return !error.empty();
}
