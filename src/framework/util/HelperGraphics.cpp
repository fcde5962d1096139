// The helpers that need the interface or the renderer, kept apart so that the rest stay light to build.

#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/window/Window.h"
#include "framework/Prelude.h"
#include "framework/util/Helper.h"
#include "framework/util/WaitForCallback.h"
#include "platform/Http.h"

namespace Tarvic::Framework {

// Tweens a count from 0 to the number of characters and shows that many. Ten characters at a
// `speed` of 0.05 take half a second.
Tween Helper::DoText(Ref<Label> label, std::string context, float speed, bool ignoreTimeScale) {
  if (!label || context.empty()) {
    return {};
  }
  // Where each character starts, so that the text is never cut inside one.
  std::vector<size_t> cuts;
  // The loop includes the terminating null, which counts as a start, so the last cut is the full
  // length. "aé" has three bytes, cuts at 0, 1 and 3, and a `length` of 2.
  for (size_t i = 0; i <= context.size(); ++i) {
    if ((context[i] & 0xc0) != 0x80) {
      cuts.push_back(i);
    }
  }
  const int length = static_cast<int>(cuts.size()) - 1;
  // Captures by value, because the tween goes on calling it after `DoText` has returned.
  const auto show = [=](int count) { label->SetText(context.substr(0, cuts[std::clamp(count, 0, length)])); };
  label->SetText("");
  return TweenValue(
             label, [] { return 0; }, show, length, length * speed)
      .Unscaled(ignoreTimeScale);
}

std::shared_ptr<Texture> Helper::GetTextureReadable(const Texture& source) {
  // A render texture is read back through the window; other textures have their pixels copied
  // directly.
  if (const auto* drawn = dynamic_cast<const RenderTexture*>(&source)) {
    return std::make_shared<Texture>(Use<Window>().Read(*drawn, source.Width(), source.Height()));
  }
  return std::make_shared<Texture>(source.Width(), source.Height(),
                                   std::vector(source.Pixels().begin(), source.Pixels().end()));
}

std::shared_ptr<Texture> Helper::ToTexture2D(const Texture& texture) {
  return std::make_shared<Texture>(texture.Width(), texture.Height());
}

// The parameters are taken by value so that they live in the coroutine while it waits for the
// answer.
Routine Helper::LoadTextureFromWeb(std::string url, std::function<void(std::shared_ptr<Texture>)> onLoaded) {
  const WaitForCallback<platform::HttpResponse> request(
      [&](auto answer) { Service<platform::Http>().Get(url, answer); });
  co_await request;

  const platform::HttpResponse& response = request.Result();
  const std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
  // A failed request and an undecodable body both end as null, and the log line tells them apart.
  const auto texture = response.Succeeded() ? Texture::DecodePng(bytes) : nullptr;
  if (!texture) {
    Log::Error("{}, URL:{}", response.Succeeded() ? "Not a PNG picture" : response.error, url);
  }
  CallIfSet(onLoaded, texture);
}

}  // namespace Tarvic::Framework
