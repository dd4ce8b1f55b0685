// The start-up check of every manifest entry: each kind of missing or broken asset gets a message
// that names the asset and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/asset_check.h"
#include "platform/sdl/rw_file_source.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

// A complete SVG that parses: the good folder's one sprite, and the drawing that the large-file
// test pads in front or behind.
const char* good_svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#FF0000"/></svg>)";

// Each test gets a fresh fixture and so its own folder. A test first writes the files it wants
// judged, then calls check(), which adds the good assets, loads the manifest from disk and returns
// the asset faults. Files written after check() has returned have no part in its result.
struct AssetFolder : ::testing::Test {
    testing::TempFolder folder;

    // Parent folders are made on demand. The stream is a temporary, closed at the end of its
    // statement, so the bytes are on disk before anything reads them; binary mode keeps them
    // exactly as given.
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((folder.path() / relative).parent_path());
        std::ofstream(folder.path() / relative, std::ios::binary) << text;
    }
    // Throws if the font is already there, as copy_file does not overwrite by default. A second
    // check() in the same folder therefore needs the folder emptied first.
    void copy_font(const std::string& name) {
        fs::create_directories(folder.path() / "fonts");
        fs::copy_file(fs::path(SUMMER_ASSETS_DIR) / "fonts" / name, folder.path() / "fonts" / name);
    }
    // Writes a good folder, then the manifest with the extra lines.
    std::vector<std::string> check(const std::string& extra_manifest,
                                   const RequiredAssets& required = platform_required_assets(false)) {
        copy_font("OpenSans-Regular.ttf");
        write("sprites/ok.svg", good_svg);
        // The opening "OggS" is enough for this file to pass; the sound need not be playable.
        write("sounds/ok.ogg", "OggS and the rest");
        // The extra text must not open [sounds] or [fonts] again, since TOML refuses a table
        // defined twice.
        write("manifest/a.toml",
              "[sprites.spr_ok]\nframes = [\"sprites/ok.svg\"]\nsize = [10, 10]\norigin = [0, 0]\n"
              "[sounds]\nsfx_ok = \"sounds/ok.ogg\"\n"
              "[fonts]\nfont_default = { file = \"fonts/OpenSans-Regular.ttf\", size = 18 }\n" +
                  extra_manifest);
        RwFileSource files(folder.path());
        std::vector<ManifestFault> faults;
        AssetCatalog catalog = AssetCatalog::load(files, faults);
        // Faults in the manifest itself would blur the result, so none are expected here. The
        // message is built only on failure, so front() is never called on an empty list. EXPECT
        // rather than ASSERT, because this function returns a value.
        EXPECT_TRUE(faults.empty()) << faults.front().to_string();
        return check_assets(catalog, files, required);
    }
};

TEST_F(AssetFolder, AGoodFolderHasNoFaults) {
    EXPECT_TRUE(check("").empty());
}

TEST_F(AssetFolder, EachBrokenAssetIsNamedWithItsFile) {
    const std::string rects(20000, ' ');
    // The root element opens at the front, but 20000 spaces later the text stops inside a tag,
    // with no closing tag at the end.
    const std::string big_cut_svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\">") + rects + "<rect";
    // The reverse: the end has a closing tag, but no svg element opens anywhere.
    const std::string big_words = rects + "<!-- no element --></svg>";
    struct Case {
        const char* manifest;
        // Null when the case is about a file that does not exist; nothing is written then. An
        // empty text still creates a file, of no bytes.
        const char* file;
        const char* text;
        const char* expected;  // parts of the one fault
        const char* expected_file;
    } cases[] = {
        {"[sprites.spr_gone]\nframes = [\"sprites/ok.svg\", \"sprites/gone.svg\"]\nsize = [1, 1]\norigin = [0, 0]\n",
         nullptr, nullptr, "sprite 'spr_gone' frame 1: the file is missing", "sprites/gone.svg"},
        {"[sprites.spr_cut]\nframes = [\"sprites/cut.svg\"]\nsize = [1, 1]\norigin = [0, 0]\n",
         "sprites/cut.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"3\"", "sprite 'spr_cut' frame 0: the SVG does not parse",
         "sprites/cut.svg"},
        {"[sprites.spr_text]\nframes = [\"sprites/text.svg\"]\nsize = [1, 1]\norigin = [0, 0]\n",
         "sprites/text.svg", "just words</svg>", "sprite 'spr_text' frame 0: not an SVG file", "sprites/text.svg"},
        {"[sprites.spr_png]\nframes = [\"sprites/fake.png\"]\nsize = [1, 1]\norigin = [0, 0]\n",
         "sprites/fake.png", "not a png at all", "sprite 'spr_png' frame 0: cannot be decoded", "sprites/fake.png"},
        {"[backgrounds]\n7 = \"backgrounds/bg_07.svg\"\n", nullptr, nullptr, "background 7: the file is missing",
         "backgrounds/bg_07.svg"},
        {"[backgrounds]\nbg_road_snowy = \"backgrounds/snow.svg\"\n", "backgrounds/snow.svg", "", "background 'bg_road_snowy': the SVG does not parse",
         "backgrounds/snow.svg"},
        // Large enough that the check first reads only the two ends.
        {"[backgrounds]\nbg_cut_big = \"backgrounds/cut_big.svg\"\n", "backgrounds/cut_big.svg", big_cut_svg.c_str(),
         "background 'bg_cut_big': the SVG does not parse", "backgrounds/cut_big.svg"},
        {"[backgrounds]\nbg_words_big = \"backgrounds/words_big.svg\"\n", "backgrounds/words_big.svg",
         big_words.c_str(), "background 'bg_words_big': not an SVG file", "backgrounds/words_big.svg"},
        {"[music]\nbgm_gone = \"music/gone.ogg\"\n", nullptr, nullptr, "music 'bgm_gone': the file is missing", "music/gone.ogg"},
        {"[music]\nbgm_text = \"music/text.ogg\"\n", "music/text.ogg", "hello", "music 'bgm_text': not an Ogg", "music/text.ogg"},
        {"font_gone = { file = \"fonts/Gone.ttf\", size = 20 }\n", nullptr, nullptr,
         "font 'font_gone': the font file is missing", "fonts/Gone.ttf"},
        {"font_text = { file = \"fonts/text.ttf\", size = 20 }\n", "fonts/text.ttf", "not a font",
         "font 'font_text': not a font SDL_ttf can open", "fonts/text.ttf"},
    };
    for (const auto& c : cases) {
        // Clears the last case's files and the copied font, which copy_font could not copy a
        // second time.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        if (c.file) write(c.file, c.text);
        // Font lines belong in the [fonts] table, which the good manifest ends with.
        const auto faults = check(c.manifest);
        // Exactly one fault also shows that the good entries beside it raise none. It must be
        // fatal, as the next lines read faults[0].
        ASSERT_EQ(faults.size(), 1u) << c.manifest;
        EXPECT_NE(faults[0].find(c.expected), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.expected_file), std::string::npos) << faults[0];
    }
}

// An SVG whose element opens after a long prologue, or whose closing tag is followed by a long
// comment, is whole: the ends read first do not show it, the whole file does.
TEST_F(AssetFolder, ALargeSvgIsJudgedByItsWholeText) {
    const std::string padding(10000, ' ');
    // The svg element opens at byte 10028: 21 of XML declaration, then a comment of 4 + 10000 + 3.
    write("backgrounds/late_open.svg", "<?xml version=\"1.0\"?><!--" + padding + "-->" + good_svg);
    // Here 10007 bytes of comment follow the closing tag.
    write("backgrounds/late_close.svg", std::string(good_svg) + "<!--" + padding + "-->");
    EXPECT_TRUE(check("[backgrounds]\nbg_late_open = \"backgrounds/late_open.svg\"\n"
                      "bg_late_close = \"backgrounds/late_close.svg\"\n")
                    .empty());
}

TEST_F(AssetFolder, AssetsTheGameNamesMustBeInTheManifest) {
    // With true the list includes a sprite the good manifest lacks; check()'s default, false,
    // raises no such fault.
    RequiredAssets required = platform_required_assets(true);
    required.fonts.emplace_back("font_dialogue");
    const auto faults = check("", required);
    // The folder's own files are good, so both faults come from the required list, the sprite's
    // before the font's.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("sprite 'spr_house_advert' is used by the game but not in the manifest"),
              std::string::npos)
        << faults[0];
    EXPECT_NE(faults[1].find("font 'font_dialogue' is used by the game but not in the manifest"),
              std::string::npos)
        << faults[1];
}

// Runs on the real assets folder, not a temporary one. Each fault is added as a failure of its
// own, so one run lists them all.
TEST(ShippedAssets, EveryManifestEntryOfTheGameLoads) {
    DirectoryFileSource files(SUMMER_ASSETS_DIR);
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault.to_string();
    for (const auto& fault : check_assets(catalog, files, platform_required_assets(true))) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace summer
