#pragma once

#include <optional>
#include <string>

#include "data/tables/TableSet.h"
#include "framework/util/Singleton.h"

/// Holds the tables. It loads them all when it comes into being, and they never change afterwards.
class DataConnector : public SingletonDontDestroy<DataConnector>, public TableSet {
public:
  const std::shared_ptr<const ::DB_Hero>& DB_Hero() const { return DB_Hero_B; }

  /// The line that names the first missing table asset or row that the game cannot run without, if any.
  /// The app asks before it opens the first scene; this creates nothing and writes nothing.
  static std::optional<std::string> FindMissingData();

private:
  void OnCreate() override;
};
