// The desktop's advert service. No ad network is reachable from a desktop build, so a show after
// a preload covers the screen with the house advert (sprite spr_house_advert, its frames taking
// turns) promoting the maker's other apps; the first tap closes it and does not reach the game.
// A phone build puts its ad SDK behind the same interface.
#pragma once

#include <string>

#include "platform/asset_catalog.h"
#include "platform/services.h"
#include "platform/trace.h"

namespace summer {

class HouseAdvert : public AdService {
public:
    static constexpr const char* sprite_name = "spr_house_advert";

    HouseAdvert(const AssetCatalog& assets, Trace& trace, bool enabled)
        : m_assets(assets), m_trace(trace), m_enabled(enabled) {}

    // The renderer that makes the advert's picture ahead at a preload, so that the show does not
    // wait for it to be rasterised.
    void prepare_art_with(Renderer* renderer) { m_renderer = renderer; }

    void initialise(const std::string& ad_unit_id) override;
    void preload_interstitial() override;
    void show_interstitial() override;
    void remove_banner() override;

    bool covers_screen() const override { return m_showing; }
    void dismiss() override { m_showing = false; }
    void draw(Renderer& renderer) override;
    bool drawn_still() const override { return true; }  // one frame of its art a show
    // Its art is opaque to the screen's edges; the panel drawn without it has rounded corners.
    bool hides_screen() const override;

    bool loaded() const { return m_loaded; }
    int shows() const { return m_shows; }

private:
    const AssetCatalog& m_assets;
    Trace& m_trace;
    Renderer* m_renderer = nullptr;
    bool m_enabled;
    bool m_loaded = false;
    bool m_showing = false;
    int m_shows = 0;
    std::string m_unit;
};

}  // namespace summer
