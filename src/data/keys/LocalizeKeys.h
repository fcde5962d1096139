/*
 * Holds the English wording of labels and reminders as constants. Numbers in braces mark where
 * values go in, counted from 0, so code that fills a pattern has to pass its values in that order.
 * The names starting with `titles_` and `content_` form pairs with the same ending, one for the
 * heading and one for the body of a message.
 */
#pragma once

/// The texts of screens and local notifications.
struct LocalizeKeys {
  // The percent sign is part of the text, so the value is the bare number: 75 gives "Success:
  // 75%".
  static constexpr const char* successRate = "Success: {0}%";
  static constexpr const char* unlockDay = "Unlock day {0}";
  // The word "day" is fixed, so 3 gives "Unlock in 3 day".
  static constexpr const char* unlockIn = "Unlock in {0} day";
  static constexpr const char* unlockLevel = "Unlock level {0}";
  static constexpr const char* level = "Level {0}";
  // Takes two values, the gain first and the level second: 5 and 3 give "+5 Level 3".
  static constexpr const char* levelUpgrade = "+{0} Level {1}";
  // The four texts differ only in their dots, from none to three, so showing them in turn animates
  // the label.
  static constexpr const char* loading_0 = "Loading";
  static constexpr const char* loading_1 = "Loading.";
  static constexpr const char* loading_2 = "Loading..";
  static constexpr const char* loading_3 = "Loading...";
  static constexpr const char* iMissYou = "I Miss You!";
  static constexpr const char* powerUp = "Power up +{0}";
  static constexpr const char* titles_MorningDay2To6 = "Have a beautiful day!";
  static constexpr const char* titles_AfternoonDay2To6 = "You have big reward!";
  static constexpr const char* content_MorningDay2To6 =
      "A new day has come! 1 surprise gift is waiting for you! 🏃🏃🏃";
  static constexpr const char* content_AfternoonDay2To6 =
      "New week has come! You have a big reward in the game ! 🔥🔥";
  static constexpr const char* titles_Level6Unlocked = "Are you ready?";
  static constexpr const char* titles_Level6Locked = "Did you Unlock level 6?";
  // The adjacent literals are joined by the compiler, so the space after "for" is needed to keep
  // the words apart. The "\n" starts a second line.
  static constexpr const char* content_Level6Unlocked =
      "Don't miss your chance 🏃, come and get it! 🔥 \n Finish the fighting challenge to receive material for "
      "upgrading your hero!😈😈";
  static constexpr const char* content_Level6Locked = "A superhero is waiting for you 😈😈";
  static constexpr const char* titles_SaturdayAndSunday = "Time to Relax!";
  static constexpr const char* content_SaturdayAndSunday =
      "Happy weekend, back to fighting with superheroes 🔥🔥🔥";
  static constexpr const char* titles_Morning_Day1 = "You have big reward!";
  static constexpr const char* content_Morning_Day1 = "Open the game and get a reward now! 🔥";
  static constexpr const char* titles_Afternoon_Day1 = "We miss you! 😢";
  static constexpr const char* content_Afternoon_Day1 = "All heroes are waiting for you! Come Back now! 🔥🔥🔥🔥";
  static constexpr const char* titles_Day2 = "We miss you! 😢";
  static constexpr const char* content_Day2 =
      "Did u forget us? 😢 We're still waiting for u to fight enemy 😈😈";
  static constexpr const char* titles_Day3 = "We need you! 😢";
  static constexpr const char* content_Day3 =
      "Hello, long time no see 😢. Come back, superheroes are waiting for you! 🔥";
};
