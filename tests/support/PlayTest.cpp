#include "support/PlayTest.h"

#include <fmt/ranges.h>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

using playtest::View;

namespace {

constexpr double kGlanceSeconds = 0.1;

std::string Describe(const View& view) {
  std::vector<std::string> handlers;
  for (const View::Button& button : view.buttons) {
    handlers.push_back(button.handler);
  }
  return fmt::format("scene {}, popups {}, buttons {}, texts {}", view.scene, view.popups, handlers,
                     view.texts);
}

}  // namespace

PlayTest::PlayTest() {
  options.engine.dataFolder = dataFolder.Path();
}

PlayTest::~PlayTest() {
  End();
}

void PlayTest::Launch() {
  End();
  game.emplace(options);
}

void PlayTest::LaunchFrom(const std::string& savedText) {
  engine::Settings settings(dataFolder.Path());
  settings.Set("dataKey", savedText);
  settings.Flush();
  Launch();
}

void PlayTest::LaunchToMenu(const Progress& progress) {
  LaunchFrom(SaveWith(progress));
  WaitForPopup("PopupMainMenu");
}

std::string PlayTest::SaveWith(const Progress& progress) {
  LaunchFrom("");
  progress.Apply();
  return game->SaveText();
}

void PlayTest::Relaunch() {
  game->Quit();
  options.engine.simulatedStart = engine::Service<engine::Clock>().Now();
  Launch();
}

View PlayTest::WaitUntil(const std::function<bool(const View&)>& fits, double seconds) {
  for (double waited = 0;; waited += kGlanceSeconds) {
    View view = Look();
    if (fits(view)) {
      return view;
    }
    if (waited > seconds) {
      throw std::runtime_error("Waited in vain; " + Describe(view));
    }
    if (const auto close = view.ButtonsOf("Advert.Close"); !close.empty()) {
      game->Tap(close.front());
    }
    Step(kGlanceSeconds);
  }
}

void PlayTest::WaitForScene(std::string_view scene) {
  WaitUntil([&](const View& view) { return view.scene == scene; });
}

void PlayTest::WaitForPopup(std::string_view popup) {
  WaitUntil([&](const View& view) { return view.HasPopup(popup); });
}

void PlayTest::Tap(std::string_view handler, size_t index) {
  std::optional<engine::Vec2> point;
  try {
    WaitUntil([&](const View& view) {
      const auto points = view.ButtonsOf(handler);
      const auto before =
          std::exchange(point, index < points.size() ? std::optional(points[index]) : std::nullopt);
      // Generous, since a button may pulse.
      return point && (view.advert || (before && glm::distance(*point, *before) < 4));
    });
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot tap {}. {}", handler, error.what()));
  }
  game->Tap(*point);
}

std::vector<std::string> PlayTest::Calls(std::string_view service) {
  std::ranges::move(game->TakeCalls(), std::back_inserter(calls));
  std::vector<std::string> names;
  for (const auto& call : calls) {
    if (call.service == service) {
      names.push_back(call.name);
    }
  }
  return names;
}

void PlayTest::Picture(std::string_view name) {
  if (const char* folder = std::getenv("MISHMASH_PICTURES")) {
    game->Shot(fmt::format("{}/{}.png", folder, name));
  }
}

void PlayTest::End() {
  if (game) {
    for (const std::string& line : game->Exceptions()) {
      ADD_FAILURE() << "exception: " << line;
    }
  }
  game.reset();
  calls.clear();
}
