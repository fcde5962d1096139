/*
 * Declares the advert service that works from scripts: it keeps which adverts are loaded and
 * whether a banner is wanted, and reports what happens to a single listener. Load comes before
 * Show for each card, while a banner may be made visible before or after its load ends.
 */
#pragma once

#include <set>
#include <utility>

#include "platform/AdMediation.h"
#include "platform/local/ServiceSettings.h"

namespace platform {

/// Serves house adverts for any unit.
class LocalAdMediation final : public AdMediation {
public:
  explicit LocalAdMediation(const ServiceSettings& settings) : settings(settings) {}

  void Initialize(const std::string& key, std::function<void()> onInitialized) override;
  void SetListener(std::function<void(AdEvent)> value) override { listener = std::move(value); }
  void CreateBanner(const std::string& unit, engine::Color background) override;
  void SetBannerVisible(const std::string& unit, bool visible) override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;

private:
  const ServiceScript& ScriptOf(AdFormat format) const;
  void Present(AdFormat format, const std::string& unit);
  void RefreshBanner(const std::string& unit);
  void Emit(AdFormat format, AdEvent::Kind kind, const std::string& unit) const;

  // Borrowed, so it must outlive this object. Scripts are looked up at each use, and later changes
  // to them take effect.
  const ServiceSettings& settings;
  std::function<void(AdEvent)> listener;
  // Format and unit together form the key. An entry stays until Show takes it.
  std::set<std::pair<AdFormat, std::string>> loaded;
  // Kept from CreateBanner, since the banner is drawn later, in RefreshBanner.
  engine::Color bannerBackground;
  bool isBannerWanted = false;  ///< It may be asked for before it has loaded.
};

}  // namespace platform
