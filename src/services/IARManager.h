#pragma once

#include <optional>
#include <string>

#include "framework/util/Singleton.h"
#include "platform/Review.h"

/// Asks the store to show its in-app review prompt.
class IARManager : public SingletonDontDestroy<IARManager> {
public:
  std::string errorMessage;  ///< The name of the error that ended the last run, if one did.

  /// Each call starts a run of its own.
  void ShowRate() { StartRoutine(OpenRateGameAPI()); }

private:
  Routine OpenRateGameAPI();
  bool NoteFailure(const std::string& error);

  std::shared_ptr<platform::ReviewClient> _reviewManager;
  std::optional<platform::ReviewInfo> _playReviewInfo;
};
