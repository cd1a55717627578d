/*
 * Plays the game with the bot and checks what finished levels leave behind: money, unlocks and the
 * stored gallery. The first test runs a scene in process, notes the expected pay at each result
 * screen, and then walks the trace against those notes in the same order. The second runs the game
 * binary, reads its gallery back through a separate scene, then adds damaged copies of the entry
 * and reads again. Expected pay comes from the content files through PayBook, not from the game's
 * own calculation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/texture.h"
#include "engine/platform/preference_store.h"
#include "engine/routine/routine.h"
#include "engine/sdk/ad_fill.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/inventory/inventory.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/phases/selfie_tool.h"
#include "game/scene/game_scene.h"
#include "game/storage/completed_level_storage.h"
#include "game/storage/gallery_directories.h"
#include "game/storage/stored_level.h"
#include "game/storage/stored_texture.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/play/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::filesystem::path kContent = std::filesystem::path(DYE_ASSETS_DIR) / "content";

nlohmann::json ReadJson(const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// Expects a hash and eight hex digits. Channel i reads the two digits at 1 + 2 * i, so "#2F80EDFF"
// gives 47, 128, 237 and 255 over 255, about (0.18, 0.50, 0.93, 1). Without the alpha digits the
// last substr is empty and stoi throws.
glm::vec4 HexColor(const std::string& hex) {
    const auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// What the content files say a level pays: the economy's formula, scaled by the share of the
// requested dyes the shirt shows.
struct PayBook {
    int base = 0;
    int step = 0;
    // Wanted colours by global level index: the days' level lists laid end to end, in file order.
    std::vector<std::vector<glm::vec4>> requests;

    PayBook() {
        const nlohmann::json economy = ReadJson(kContent / "economy.json");
        base = economy["base_level_reward"];
        step = economy["step_level_reward"];
        const nlohmann::json levels = ReadJson(kContent / "levels.json");
        const nlohmann::json items = ReadJson(kContent / "items.json");
        for (const auto& day : levels["days"]) {
            for (const auto& id : day["levels"]) {
                std::vector<glm::vec4> colours;
                for (const auto& dye : levels["levels"][id.get<std::string>()]["required_colors"]) {
                    for (const auto& paint : items["paints"]) {
                        // Levels name dyes while the shirt reports colours, so each dye is turned
                        // into the colour of the paint that carries it.
                        if (paint["dye"] == dye) colours.push_back(HexColor(paint["color"]));
                    }
                }
                requests.push_back(colours);
            }
        }
    }

    // Order and extra colours do not matter: each wanted colour needs one used colour within 0.001
    // in all four channels, which leaves room for float rounding. A level with no requests counts
    // as satisfied. The level must be a valid index into requests.
    bool AllUsed(int level, const std::vector<glm::vec4>& used) const {
        for (const glm::vec4& wanted : requests[static_cast<std::size_t>(level)]) {
            bool found = false;
            for (const glm::vec4& colour : used) found |= glm::all(glm::lessThan(glm::abs(colour - wanted), glm::vec4(1e-3f)));
            if (!found) return false;
        }
        return true;
    }

    // Level 0 pays the base and each later level one step more. If base were 50 and step 10, level
    // 2 would pay 70 in full, or lround(46.67) = 47 with a dye missing; the 2.0 keeps the division
    // from truncating to 46.
    int Pay(int level, bool allUsed) const {
        const int reward = base + step * level;
        return allUsed ? reward : static_cast<int>(std::lround(2.0 * reward / 3.0));
    }
};

// One result screen the bot reached: the level, and what the selfie should have paid.
struct Result {
    int level = 0;
    bool allUsed = false;
    int pay = 0;
};

// The bot plays three levels in the game, logic only, with rewarded videos always ready; the
// test watches each result screen and reads the trace afterwards.
TEST(PayoffPlayTest, ThreeLevelsPayByTheFormulasDoubleAfterAVideoReplayForNothingAndKeepTheMoney) {
    // Outlives the block below, because the trace and the saved money are read from it after the
    // first scene is gone.
    const TempDir data;
    const PayBook book;
    std::vector<Result> results;
    int lastMoney = 0;
    {
        eng::Scene scene{3};
        // Opened before the game scene is built, so that the events of frame 0, among them the
        // starting money, are in the trace.
        ASSERT_TRUE(scene.GetTrace().Open(data / "trace.jsonl"));
        dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
        options.adFill = eng::AdFill::Ready;
        dye::GameScene game(scene, options);
        // A seed whose three levels hold a video, a dye left out and a replay.
        dye::AutoplayBot bot(scene, game.Controller(), 10);
        dye::LevelController& controller = game.Controller();
        const dye::LevelPhase* recordedFor = nullptr;
        double time = 0.0;
        // At most 28800 frames, eight simulated minutes; the assertion after the loop tells a
        // finished run from one that ran out of frames.
        for (int frame = 0; frame < 60 * 60 * 8; ++frame) {
            time += kFrame;
            bot.Feed(time, scene.GetInput());
            scene.RunFrame(kFrame);
            const dye::LevelPhase* phase = controller.GetCurrentPhase();
            // The end phase lasts for many frames, so its address is remembered to record it once.
            if (phase && phase->PhaseName() == "EndPhase" && phase != recordedFor) {
                recordedFor = phase;
                const int level = controller.GetCurrentGlobalLevelIndex();
                const bool allUsed = book.AllUsed(level, controller.TShirtController->UsedColors);
                results.push_back({level, allUsed, book.Pay(level, allUsed)});
                EXPECT_EQ(scene.FindComponent<dye::SelfieTool>()->Money(), results.back().pay) << "level " << level;
            }
            // Forgetting the phase as soon as another one runs lets a replayed level's end phase
            // count as a new result, even if it is the same object.
            if (phase && phase->PhaseName() != "EndPhase") recordedFor = nullptr;
            if (controller.GetCurrentGlobalLevelIndex() == 3) break;
        }
        ASSERT_EQ(controller.GetCurrentGlobalLevelIndex(), 3) << "the bot did not finish three levels";
        lastMoney = dye::TieDyeInventory::TieInstance(scene)->GetCurrentMoney();
        scene.GetTrace().Close();
    }

    // Replay each result screen's outcome from the trace: an ad chosen, then the pay or a restart.
    std::vector<nlohmann::json> trace;
    {
        std::ifstream file(data / "trace.jsonl");
        for (std::string line; std::getline(file, line);) trace.push_back(nlohmann::json::parse(line));
    }
    // Index of the result screen whose outcome comes next. A restart or a money event after frame
    // 0 uses up one result, which keeps the two sequences in step.
    std::size_t next = 0;
    int money = 0;
    int level = -1;
    int doubled = 0;
    int plain = 0;
    int twoThirds = 0;
    int replays = 0;
    std::map<std::string, int> unlockedAt;
    std::string choice;
    for (const auto& line : trace) {
        const std::string event = line["event"];
        if (event == "level_setup") {
            if (line["restart"] == true) {
                ASSERT_EQ(choice, "restartLevel") << "a restart comes from a replay";
                EXPECT_EQ(line["level"], level) << "the same level again";
                ++replays;
                // The replayed screen was recorded with a pay it never gave, so it is stepped
                // over; otherwise the next payment would be compared with the wrong result.
                ++next;
            }
            level = line["level"];
            // Cleared only after the restart check above has used it, so that one level's choice
            // cannot carry over to the next.
            choice.clear();
        } else if (event == "ad" && (line["placement"] == "DoubleCoinsReward" || line["placement"] == "postLevel" ||
                                     line["placement"] == "restartLevel")) {
            // The latest of these ads before the payment decides. A double-coins video that was
            // not rewarded counts as plain, and "postLevel" also ends up with a factor of 1 below.
            choice = line["placement"] == "DoubleCoinsReward" ? (line["result"] == "rewarded" ? "double" : "plain")
                                                               : line["placement"].get<std::string>();
        } else if (event == "money") {
            const int amount = line["amount"];
            // Frame 0 reports the starting balance, which is no payment and uses up no result.
            if (line["frame"] == 0) {
                money = amount;
                continue;
            }
            ASSERT_LT(next, results.size());
            const Result& result = results[next++];
            EXPECT_EQ(result.level, level);
            EXPECT_NE(choice, "restartLevel") << "a replay pays nothing";
            const int factor = choice == "double" ? 2 : 1;
            // The trace carries balances, so the payment is the difference: from 50, a pay of 70
            // doubled must bring the amount to 190.
            EXPECT_EQ(amount - money, factor * result.pay) << "level " << level << " after " << choice;
            doubled += factor == 2;
            plain += factor == 1;
            twoThirds += !result.allUsed;
            money = amount;
        } else if (event == "unlock" && line["frame"] != 0) {
            // Unlocks of frame 0 belong to the starting state and are left out; the others are
            // filed under the level set up last.
            unlockedAt[line["id"]] = level;
        }
    }
    EXPECT_EQ(next, results.size()) << "every result screen paid or replayed";
    // These minimums keep the test honest about its seed: if the bot's play changed and a case no
    // longer came up, the checks above would pass without having tested it.
    EXPECT_GE(doubled, 1);
    EXPECT_GE(plain, 1);
    EXPECT_GE(twoThirds, 1) << "a shirt without every requested colour";
    EXPECT_GE(replays, 1);
    EXPECT_EQ(unlockedAt, (std::map<std::string, int>{{"sunburst", 2}})) << "level 2 names it as its reward";
    EXPECT_EQ(money, lastMoney);

    // The money is checked twice: as the value in the preference file, then as a newly built game
    // scene over the same directory reports it.
    const eng::PreferenceStore stored(data / std::string(eng::PreferenceStore::kFileName));
    EXPECT_EQ(stored.GetInt(dye::Inventory::kMoneyKey), lastMoney);
    eng::Scene again{4};
    dye::GameScene restarted(again, dye::testing::PlaySceneOptions(data));
    again.RunFrame(kFrame);
    EXPECT_EQ(dye::TieDyeInventory::TieInstance(again)->GetCurrentMoney(), lastMoney) << "the money survives a restart";
}

// Reads every stored shirt of the gallery and its three images in the background, as the viewer
// does, in a scene of its own. Returns the storage's entries; the scene's trace goes to `trace`.
struct GalleryReadBack {
    eng::Scene scene{1};
    dye::CompletedLevelStorage* storage = nullptr;

    GalleryReadBack(const std::filesystem::path& dataDir, const std::filesystem::path& trace) {
        EXPECT_TRUE(scene.GetTrace().Open(trace));
        eng::Scene::BuildScope scope(scene);
        storage = scene.CreateObject("Gallery")->AddComponent<dye::CompletedLevelStorage>();
        storage->DataDirectory = dataDir;
    }

    void LoadAll() {
        const auto wait = [this](eng::Routine routine) {
            const eng::RoutineHandle handle = storage->StartRoutine(std::move(routine));
            // The reads take real time on the worker.
            for (int i = 0; i < 2500 && scene.Routines().IsRunning(handle); ++i) {
                scene.RunFrame(kFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        // Loads run one after another, in the order of Levels(), so logged errors come in that
        // order too. The images of a level that did not load are not requested.
        for (const auto& level : storage->Levels()) {
            wait(level->LoadAsync());
            if (!level->Loaded()) continue;
            for (dye::StoredTexture* image : {level->PaintedTexture(), level->ThumbnailTexture(), level->SelfieTexture()}) {
                wait(image->LoadAsync());
            }
        }
        // Closed so that the test can read the trace file while this object still lives; nothing
        // after LoadAll is traced.
        scene.GetTrace().Close();
    }
};

// Binary mode keeps every byte as it is, which matters because JPEG files go through here as well
// as JSON.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's content. The temporary stream closes at the end of the statement, so the
// text is on file before the next read.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The whole game on the GPU without ad fill: the bot plays level 0 to its pay; its selfie and its
// shirt are kept, and load back.
TEST(PayoffPlayTest, WithoutAdsTheBotSkipsAndTheFinishedShirtIsKeptAndLoadsBackWhileDamagedEntriesAreSkipped) {
    const TempDir dir;
    // 2400 frames of 0.0166667 seconds make 40 seconds of play: enough to finish level 0 and set
    // up level 1, but not to be paid a second time.
    const auto run = dye::testing::RunGame({"--headless", "--autoplay", "--seed", "3", "--ads", "none", "--data-dir",
                                            (dir / "data").string(), "--fixed-dt", "0.0166667", "--frames", "2400",
                                            "--selfie-dir", (dir / "selfies").string()},
                                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> placements;
    std::vector<int> setups;
    std::vector<int> money;
    for (const auto& line : run.trace) {
        if (line["event"] == "ad") placements.push_back(line["placement"]);
        if (line["event"] == "level_setup") setups.push_back(line["level"]);
        if (line["event"] == "money") money.push_back(line["amount"]);
    }
    ASSERT_EQ(setups, (std::vector<int>{0, 1})) << run.traceText;
    EXPECT_EQ(placements, (std::vector<std::string>{"restartPaint", "postPaint", "postLevel"}));
    // Level 0 asks for one dye, which the bot always uses.
    EXPECT_EQ(money, (std::vector<int>{0, PayBook().Pay(0, true)}));

    // Her selfie, in the shirt dyed in the requested blue.
    const std::vector<std::filesystem::path> selfies = {dir / "selfies" / "selfie_0_level_0.png"};
    ASSERT_TRUE(std::filesystem::exists(selfies[0]));
    const eng::Image selfie = eng::ImageCodec::ReadFile(selfies[0]);
    EXPECT_EQ(selfie.width, 864);
    EXPECT_EQ(selfie.height, 1080);
    const glm::vec4 blue = HexColor("#2F80EDFF");
    int bluish = 0;
    for (int y = selfie.height / 2; y < selfie.height; ++y) {
        for (int x = 0; x < selfie.width; ++x) {
            // Rows follow each other with four bytes per pixel: x = 10, y = 540 at width 864
            // starts at byte (540 * 864 + 10) * 4 = 1866280.
            const std::size_t i = (static_cast<std::size_t>(y) * selfie.width + x) * 4U;
            const glm::vec3 texel = glm::vec3(selfie.pixels[i], selfie.pixels[i + 1], selfie.pixels[i + 2]) / 255.0f;
            // A distance of 0.25, with channels from 0 to 1, is wide enough to accept lighter and
            // darker shades of the blue.
            bluish += glm::length(texel - glm::vec3(blue)) < 0.25f;
        }
    }
    // For 864 by 1080 the threshold is 18662 pixels, about 4% of the half that was searched.
    EXPECT_GT(bluish, selfie.width * selfie.height / 50) << "the dyed shirt fills part of the picture's lower half";

    const std::filesystem::path data = dir / "data";
    const dye::GalleryDirectories gallery(data);
    ASSERT_TRUE(std::filesystem::exists(gallery.LevelsPath() / "0.json"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gallery.LevelsPath()), {}), 1) << "one completed level";
    {
        // This first read shows that the untouched entry loads, so failures in the second read can
        // be put down to the damage done in between.
        GalleryReadBack back(data, dir / "read.jsonl");
        back.LoadAll();
        ASSERT_EQ(back.storage->Levels().size(), 1u);
        const dye::StoredLevel& level = *back.storage->Levels()[0];
        ASSERT_TRUE(level.Loaded()) << ReadText(dir / "read.jsonl");
        EXPECT_EQ(level.OutfitUID(), "tshirt");
        EXPECT_EQ(level.TieUID(), "spiral");
        ASSERT_TRUE(level.SelfieTexture()->Loaded());
        EXPECT_EQ(level.SelfieTexture()->Texture()->Width(), 864);
        ASSERT_TRUE(level.ThumbnailTexture()->Loaded());
        EXPECT_EQ(level.ThumbnailTexture()->Texture()->Width(), 400);
        ASSERT_TRUE(level.PaintedTexture()->Loaded());
        EXPECT_GE(level.PaintedTexture()->Texture()->Width(), 256);
    }

    // Two more entries made from the first: one whose selfie was cut short, one whose JSON was.
    const std::string json = ReadText(gallery.LevelsPath() / "0.json");
    for (int index : {1, 2}) {
        std::string copy = json;
        // The slash keeps names such as "10.jpg" from matching. Searching again from the start
        // ends because the replacement, "/1.jpg" or "/2.jpg", never contains the searched text.
        for (std::size_t at = copy.find("/0.jpg"); at != std::string::npos; at = copy.find("/0.jpg")) {
            copy.replace(at, 6, "/" + std::to_string(index) + ".jpg");
        }
        // Both copies get whole images, so the JSON is the only thing wrong with entry 2.
        for (const std::filesystem::path* folder : {&gallery.PaintedPath(), &gallery.ThumbsnailPath(), &gallery.SelfiePath()}) {
            std::filesystem::copy_file(*folder / "0.jpg", *folder / (std::to_string(index) + ".jpg"));
        }
        // Half of a JSON object lacks its closing brace and cannot parse.
        WriteText(gallery.LevelsPath() / (std::to_string(index) + ".json"), index == 2 ? copy.substr(0, copy.size() / 2) : copy);
    }
    const std::string jpeg = ReadText(gallery.SelfiePath() / "1.jpg");
    // Only the selfie of entry 1 is cut; its painted image must still load, which shows that one
    // bad image does not spoil the rest of the entry.
    WriteText(gallery.SelfiePath() / "1.jpg", jpeg.substr(0, jpeg.size() / 3));

    GalleryReadBack back(data, dir / "damaged.jsonl");
    back.LoadAll();
    const auto& levels = back.storage->Levels();
    // Damaged entries are still listed; Loaded() is what tells them apart.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels[0]->Loaded() && levels[0]->SelfieTexture()->Loaded()) << "the sound entry loads as before";
    ASSERT_TRUE(levels[1]->Loaded());
    EXPECT_TRUE(levels[1]->PaintedTexture()->Loaded());
    EXPECT_FALSE(levels[1]->SelfieTexture()->Loaded()) << "the cut selfie is skipped";
    EXPECT_FALSE(levels[2]->Loaded()) << "the cut JSON is skipped";
    std::vector<std::string> errors;
    std::ifstream log(dir / "damaged.jsonl");
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "log" && event["severity"] != "info") errors.push_back(event["text"]);
    }
    // One error for each damaged file: the images of entry 2 add none, since LoadAll passes over
    // them once its JSON has failed. Entry 1 is read before entry 2, which fixes the order of the
    // two messages.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find((gallery.SelfiePath() / "1.jpg").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find((gallery.LevelsPath() / "2.json").string()), std::string::npos) << errors[1];
}

}  // namespace
