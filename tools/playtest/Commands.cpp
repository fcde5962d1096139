/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON.
 * `RunCommand` wraps the line in `Arguments`, a cursor that hands out words from left to right,
 * and `Run` looks up the first word in its tables before it tries the commands with arguments of
 * their own. Numbers and surplus words are checked before the driver is called, so a line refused
 * for them leaves the game as it was. A standard exception on the way becomes an answer with `ok`
 * false.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// In seconds. At 60 frames a second the longest step runs 5,184,000 frames before it answers.
constexpr double kLongestStep = 24 * 3600;
constexpr double kFarthestPoint = 1e6;

/// The words after a command's name. Each reader throws when the line does not fit.
class Arguments {
public:
  explicit Arguments(const std::string& line) : words(line) {}

  std::string Word(const char* what) {
    std::string word;
    if (!(words >> word)) {
      throw std::invalid_argument(fmt::format("{} is missing", what));
    }
    return word;
  }

  double Number(const char* what, double lowest, double highest) {
    const std::string word = Word(what);
    // Starts as NaN, which fails the range test below, so a value that `from_chars` cannot store,
    // such as 1e999, is refused.
    double value = NAN;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" fails. The range test is written as a negation
    // because a comparison with NaN is false: typing "nan" is refused too.
    if (end != word.data() + word.size() || !(value >= lowest && value <= highest)) {
      throw std::invalid_argument(fmt::format("{} must be a number from {} to {}", what, lowest, highest));
    }
    return value;
  }

  engine::Vec2 Point() {
    const double x = Number("X", -kFarthestPoint, kFarthestPoint);
    const double y = Number("Y", -kFarthestPoint, kFarthestPoint);
    // "tap 10 20 30" fails here on the 30, before the finger goes down.
    End();
    return {x, y};
  }

  /// The rest of the line, spaces and all.
  std::string Rest(const char* what) {
    // `Word` skips the blanks in front and insists on some text; `getline` then adds the remainder
    // untouched. "shot  my file.png " gives "my file.png". As the first word is never blank, the
    // search for the last character to keep always finds one.
    std::string text = Word(what);
    std::string more;
    std::getline(words, more);
    text += more;
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

  void End() {
    // Extraction skips white space, so trailing blanks or a carriage return do not count as a
    // surplus word.
    if (std::string extra; words >> extra) {
      throw std::invalid_argument("Unexpected \"" + extra + "\"");
    }
  }

private:
  std::istringstream words;
};

/// Whole pixels.
Json WithPoint(Json object, engine::Vec2 point) {
  // Setting a key turns a null value into an object, which is why `Look` can pass {} for the hand.
  object["x"] = std::lround(point.x);
  object["y"] = std::lround(point.y);
  return object;
}

Json Look(Driver& driver) {
  const View view = driver.Look();
  // The hand and the advert are null when there is none, so their keys are always present. The
  // save is parsed in order to nest as JSON instead of as a quoted string; if it does not parse,
  // the whole command fails.
  Json answer = {{"scene", view.scene},
                 {"time", view.time},
                 {"timeScale", view.timeScale},
                 {"popups", view.popups},
                 {"texts", view.texts},
                 {"buttons", Json::array()},
                 {"hand", view.hand ? WithPoint({}, *view.hand) : Json()},
                 {"advert", view.advert ? Json(*view.advert) : Json()},
                 {"actors", Json::array()},
                 {"save", Json::parse(driver.SaveText())}};
  for (const View::Button& button : view.buttons) {
    answer["buttons"].push_back(WithPoint({{"handler", button.handler}}, button.point));
  }
  for (const View::Actor& actor : view.actors) {
    answer["actors"].push_back(WithPoint({{"class", actor.className},
                                          {"kind", actor.kind},
                                          {"world", {actor.world.x, actor.world.y, actor.world.z}},
                                          {"health", actor.health},
                                          {"maxHealth", actor.maxHealth},
                                          {"state", actor.state},
                                          {"dead", actor.dead}},
                                         actor.point));
  }
  return answer;
}

Json TakeLog(Driver& driver) {
  // Taking empties both lists, so a second "log" straight after the first answers with empty
  // arrays.
  Json answer = {{"log", Json::array()}, {"calls", Json::array()}};
  for (const Driver::LogLine& line : driver.TakeLog()) {
    answer["log"].push_back({{"level", ToString(line.level)}, {"text", line.text}});
  }
  for (const engine::CallLog::Call& call : driver.TakeCalls()) {
    answer["calls"].push_back(
        {{"service", call.service}, {"name", call.name}, {"args", Json::parse(call.args)}});
  }
  return answer;
}

Json TakePerf(Driver& driver) {
  // Covers the frames since the last "perf". With none, the three percentiles are 0.
  const std::vector<float> times = driver.TakeFrameMilliseconds();
  return {
      {"frames", times.size()},
      {"frameMs",
       {{"p50", Percentile(times, 0.5)}, {"p99", Percentile(times, 0.99)}, {"max", Percentile(times, 1)}}},
      {"objects", engine::Engine::ObjectCount()},
      {"rssMb", ResidentMegabytes()}};
}

/// Answers the command's own fields, if it has any.
Json Run(Driver& driver, Arguments arguments) {
  static const std::map<std::string, void (Driver::*)(engine::Vec2)> kTouches = {
      {"down", &Driver::Down}, {"move", &Driver::Move}, {"tap", &Driver::Tap}};
  static const std::map<std::string, void (Driver::*)()> kActions = {
      {"up", &Driver::Up}, {"pause", &Driver::Pause}, {"resume", &Driver::Resume}, {"quit", &Driver::Quit}};
  static const std::map<std::string, Json (*)(Driver&)> kQueries = {
      {"look", Look}, {"log", TakeLog}, {"perf", TakePerf}};

  const std::string command = arguments.Word("The command");
  if (kQueries.contains(command)) {
    // Checked before the query runs, because "log" and "perf" use up what they report.
    arguments.End();
    return kQueries.at(command)(driver);
  }
  if (kTouches.contains(command)) {
    (driver.*kTouches.at(command))(arguments.Point());
  } else if (kActions.contains(command)) {
    arguments.End();
    (driver.*kActions.at(command))();
  } else if (command == "step") {
    const double seconds = arguments.Number("SECONDS", 0, kLongestStep);
    arguments.End();
    driver.Step(seconds);
  } else if (command == "key") {
    driver.Key(arguments.Rest("NAME"));
  } else if (command == "shot") {
    driver.Shot(arguments.Rest("FILE"));
  } else {
    throw std::invalid_argument("Unknown command \"" + command + "\"");
  }
  // An empty object adds nothing, so these commands answer just {"ok":true}.
  return Json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer = {{"ok", true}};
  try {
    // Merged into the existing object, so `ok` stays the first key; no query uses that name
    // itself.
    answer.update(Run(driver, Arguments(line)));
  } catch (const std::exception& error) {
    // Replaces the answer as a whole, so a failure carries no fields but these two.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // No indentation keeps the answer on one line, and line breaks inside texts are escaped. Bytes
  // that are not valid UTF-8 are replaced, since the default would throw here, outside the `try`.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
