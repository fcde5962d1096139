#pragma once

namespace Tarvic::Framework {

/// Base of the saved records. Their member initialisers are the values of a first start.
///
/// Everything stored lists its members, in stored order, in a `Members(self, visit)` function, which serves
/// both the reader and the writer (see data/save/SaveFormat.h).
class BasePrefs {
public:
  virtual ~BasePrefs() = default;

  /// Repairs the record; runs once per start, after every record exists.
  virtual void OnLoad() = 0;
  /// Runs before each save.
  virtual void OnSave() {}
};

}  // namespace Tarvic::Framework
