#pragma once

namespace Tarvic::Framework {

/// The second saved record, kept in a file of its own. It holds no data.
class GameDataFileStream {
public:
  virtual ~GameDataFileStream() = default;

  void LoadData() { OnLoad(); }
  virtual void OnLoad() {}
  virtual void OnSave() {}

  static void Members(auto&, auto&&) {}
};

}  // namespace Tarvic::Framework
