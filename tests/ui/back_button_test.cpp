/*
 * Presses the Android back key in a scene and checks which handler acts, what is logged and when a
 * consumer takes the key before the handlers see it. A press is queued on the scene's input and
 * takes effect in the frame that follows. The consumer, if one is set, is asked first, and then
 * the enabled handler with the highest priority takes the key. Handlers that act add their name to
 * one shared list and the log is captured separately, so a test can tell a handler that acted from
 * one that merely took the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/services/i_back_key_consumer.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/android_back_button_manager.h"

namespace {

using dye::AndroidBackButtonHandler;
using dye::AndroidBackButtonManager;

// Counts the questions as well as answering them, so a test can tell "never asked" from "asked and
// declined".
class FakeSdk : public dye::IBackKeyConsumer {
public:
    bool consumes = false;
    int asked = 0;
    bool OnBackPressed() override {
        ++asked;
        return consumes;
    }
};

class BackButtonTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::SetEcho(false); }

    AndroidBackButtonHandler* AddHandler(const std::string& name, int priority) {
        eng::Object* object = scene.CreateObject(name);
        auto* handler = object->AddComponent<AndroidBackButtonHandler>();
        handler->Priority = priority;
        // The name is captured by copy, because the listener runs after the caller's string may be
        // gone.
        handler->BackButtonAction.AddListener([this, name] { acted.push_back(name); });
        return handler;
    }

    void PressBack() {
        scene.GetInput().BackKey();
        scene.RunFrame(0.02f);
    }

    std::vector<std::string> HandledLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            // Other log lines are left out, while a second handled line would still show up and
            // fail the comparisons.
            if (line.text.starts_with("Android back button handled by ")) lines.push_back(line.text);
        }
        return lines;
    }

    // Declared before manager, whose initializer creates an object in it; members are initialized
    // in declaration order.
    eng::Scene scene;
    AndroidBackButtonManager* manager = scene.CreateObject("back key")->AddComponent<AndroidBackButtonManager>();
    std::vector<std::string> acted;
    eng::LogCapture log;
};

TEST_F(BackButtonTest, HighestPriorityTakesTheKeyAndIsLoggedByName) {
    AddHandler("level", 0);
    AddHandler("shop", 10);
    AddHandler("settings", 5);
    PressBack();
    EXPECT_EQ(acted, std::vector<std::string>{"shop"});
    EXPECT_EQ(HandledLines(), std::vector<std::string>{"Android back button handled by shop"});
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Info, "Android back button handled by shop"));
    ASSERT_EQ(manager->Handlers().size(), 3u);
    // The list runs from highest to lowest priority (10, 5, 0), so the level handler comes last
    // although it was added first.
    EXPECT_EQ(manager->Handlers()[2]->Priority, 0);
}

TEST_F(BackButtonTest, NothingHappensWithoutTheKey) {
    AddHandler("level", 0);
    FakeSdk sdk;
    manager->SetBackKeyConsumer(&sdk);
    scene.RunFrame(0.02f);
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(sdk.asked, 0);
}

TEST_F(BackButtonTest, EqualPrioritiesLetExactlyOneAct) {
    AddHandler("a", 3);
    AddHandler("b", 3);
    PressBack();
    ASSERT_EQ(acted.size(), 1u);
    // Which of the two wins a tie is left open; the log must name the one that acted.
    EXPECT_TRUE(acted[0] == "a" || acted[0] == "b");
    EXPECT_EQ(HandledLines(), std::vector<std::string>{"Android back button handled by " + acted[0]});
}

TEST_F(BackButtonTest, DisabledHandlerPassesTheKeyOn) {
    AddHandler("level", 0);
    AndroidBackButtonHandler* popup = AddHandler("popup", 10);
    // The popup spends a frame enabled, so the test covers a handler that drops out later rather
    // than one that never took part.
    scene.RunFrame(0.02f);
    popup->SetEnabled(false);
    PressBack();
    EXPECT_EQ(acted, std::vector<std::string>{"level"});
    EXPECT_EQ(HandledLines(), std::vector<std::string>{"Android back button handled by level"});
}

TEST_F(BackButtonTest, EnabledHandlerOnInactiveObjectSwallowsTheKeyWithoutActing) {
    AddHandler("level", 0);
    AndroidBackButtonHandler* popup = AddHandler("popup", 10);
    scene.RunFrame(0.02f);
    // This leaves the component's own enabled flag set. The popup therefore still wins the key
    // with priority 10, but its action does not run and the level gets nothing.
    popup->GetObject().SetActive(false);
    PressBack();
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(HandledLines(), std::vector<std::string>{"Android back button handled by popup"});
}

TEST_F(BackButtonTest, KeyUsedByTheSdkReachesNoHandlerAndLogsNothing) {
    AddHandler("level", 0);
    FakeSdk sdk;
    sdk.consumes = true;
    manager->SetBackKeyConsumer(&sdk);
    PressBack();
    EXPECT_EQ(sdk.asked, 1);
    EXPECT_TRUE(acted.empty());
    // The whole log must be empty here, not only the handled lines.
    EXPECT_TRUE(log.Lines().empty());

    // The same consumer stays set. Once it declines, the key goes on to the handlers within the
    // same press.
    sdk.consumes = false;
    PressBack();
    EXPECT_EQ(sdk.asked, 2);
    EXPECT_EQ(acted, std::vector<std::string>{"level"});
}

TEST_F(BackButtonTest, NoTakerLogsNothing) {
    AndroidBackButtonHandler* popup = AddHandler("popup", 1);
    scene.RunFrame(0.02f);
    popup->SetEnabled(false);
    PressBack();
    EXPECT_TRUE(acted.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BackButtonTest, DestroyedHandlerDropsOut) {
    AddHandler("level", 0);
    AndroidBackButtonHandler* popup = AddHandler("popup", 10);
    scene.RunFrame(0.02f);
    scene.Destroy(&popup->GetObject());
    scene.RunFrame(0.02f);
    PressBack();
    EXPECT_EQ(acted, std::vector<std::string>{"level"});
    AddHandler("shop", 5);
    scene.RunFrame(0.02f);
    // Level and shop remain; a leftover entry for the popup would make it three.
    EXPECT_EQ(manager->Handlers().size(), 2u);
}

TEST(BackButtonWithoutManagerTest, HandlerReportsThatTheKeyCannotReachIt) {
    eng::Log::SetEcho(false);
    // Created before the scene, so an error logged as early as the handler's creation is caught
    // too.
    eng::LogCapture log;
    eng::Scene scene;
    scene.CreateObject("orphan")->AddComponent<AndroidBackButtonHandler>();
    scene.RunFrame(0.02f);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "AndroidBackButtonHandler on 'orphan'"));
}

}  // namespace
