/*
 * Checks the animator by stepping a scene frame by frame and comparing the current state, its
 * normalized time and what its clips wrote. One fixture uses states without poses to test
 * transitions, triggers and parameters; the other gives its clips a component to write to, which
 * tests poses, layers and path lookups. Expected values depend on the order within a frame: time
 * advances first, then a transition may be taken, and a state just entered starts at 0 without
 * using that frame's time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

using eng::Animator;
using eng::AnimatorController;
using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

// Idle (2 s, loops) -> Wave on the "Wave" trigger; Wave (1 s, once) -> Idle when played through.
// From any state: "Sad" true -> Cry; "Mood" == 3 -> Dance; "Speed" > 0.5 -> Run.
std::shared_ptr<AnimatorController> CustomerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Wave", Type::Trigger);
    controller->AddParameter("Sad", Type::Bool);
    controller->AddParameter("Mood", Type::Int);
    // The default lies below the 0.5 that leads to Run, so nothing starts by itself, and it
    // differs from 0 so that a restored default can be told from a cleared value.
    controller->AddParameter("Speed", Type::Float, 0.25f);
    const int idle = controller->AddState("Idle", 2.0f, true);
    const int wave = controller->AddState("Wave", 1.0f, false);
    const int cry = controller->AddState("Cry", 1.0f, true);
    const int dance = controller->AddState("Dance", 1.0f, true);
    const int run = controller->AddState("Run", 1.0f, true);
    controller->AddTransition(idle, wave, {{"Wave", Mode::If}});
    // With no conditions, the exit time of 1 play is the sole reason to leave Wave.
    controller->AddTransition(wave, idle, {}, 1.0f);
    controller->AddTransition(AnimatorController::kAnyState, cry, {{"Sad", Mode::If}});
    controller->AddTransition(AnimatorController::kAnyState, dance, {{"Mood", Mode::Equals, 3.0f}});
    controller->AddTransition(AnimatorController::kAnyState, run, {{"Speed", Mode::Greater, 0.5f}});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke errors on purpose; they read them through a LogCapture instead of the
        // echoed output.
        eng::Log::SetEcho(false);
        animator->SetController(CustomerController());
    }
    // The default step of 0.25 is exact in binary, so four frames make exactly 1 s and a clip's
    // end is reached on a predictable frame.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }

    // The order of these members matters: each initializer uses the member declared before it.
    eng::Scene scene;
    eng::Object* object = scene.CreateObject("customer");
    Animator* animator = object->AddComponent<Animator>();
};

TEST_F(AnimatorTest, NormalizedTimeCountsPlaysOfTheCurrentStateScaledBySpeed) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    // Two frames are 0.5 s of the 2 s clip, hence 0.25.
    Frames(2);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    animator->Speed = 2.0f;
    // Eight frames at double speed add 4 s, two more plays on top of 0.25.
    Frames(8);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.25f) << "a looping state keeps counting plays";
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumedByItsTransition) {
    animator->SetTrigger("Wave");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f) << "a transition enters its state from the start";
    // Entering Wave used no time, so these three frames reach only 0.75 of its 1 s; the next one
    // completes it.
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back once played through";
    Frames(4);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanUseIt) {
    animator->Play("Wave");
    // Wave has no transition on its own trigger, so the trigger stays pending through the four
    // frames that play Wave out. Idle then uses it one frame later, not in the frame that enters
    // Idle.
    animator->SetTrigger("Wave");
    Frames(4);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    animator->SetTrigger("Wave");
    animator->ResetTrigger("Wave");
    // Four frames bring Wave back to Idle, and the fifth would enter Wave again if the reset had
    // left the trigger pending.
    Frames(5);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsOnBoolIntAndFloatConditions) {
    struct Case {
        const char* name;
        void (*set)(Animator&);
        const char* state;
    };
    const Case cases[] = {
        {"bool", [](Animator& a) { a.SetBool("Sad", true); }, "Cry"},
        {"int equal", [](Animator& a) { a.SetInteger("Mood", 3); }, "Dance"},
        {"float greater", [](Animator& a) { a.SetFloat("Speed", 0.75f); }, "Run"},
    };
    for (const Case& c : cases) {
        // Puts the parameters back to their defaults; otherwise the value set by the previous case
        // would still hold and could win the transition.
        animator->Rebind();
        c.set(*animator);
        Frames(1);
        EXPECT_EQ(animator->CurrentStateName(), c.state) << c.name;
        // The state was entered at 0, so two frames give 0.5; a state restarted every frame would
        // still read 0.
        Frames(2);
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f) << c.name << ": a condition that stays true does not restart it";
    }
    animator->Rebind();
    // Both values are near misses: 2 is not 3, and exactly 0.5 shows that the Greater condition is
    // strict.
    animator->SetInteger("Mood", 2);
    animator->SetFloat("Speed", 0.5f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "conditions not met";
}

TEST_F(AnimatorTest, ParametersReadBackAndBadNamesAreReportedWithoutEffect) {
    animator->SetBool("Sad", true);
    animator->SetInteger("Mood", 7);
    animator->SetFloat("Speed", 0.4f);
    EXPECT_TRUE(animator->GetBool("Sad"));
    EXPECT_EQ(animator->GetInteger("Mood"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.4f);

    eng::LogCapture log;
    // A call of the wrong type is reported and leaves the stored 7 alone.
    animator->SetBool("Mood", true);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "parameter 'Mood' is of type int, not bool"));
    EXPECT_EQ(animator->GetInteger("Mood"), 7);
    animator->SetTrigger("Jump");
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "Animator on 'customer': SetTrigger: no parameter 'Jump'"));
    animator->Play("Fly");
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no state 'Fly'"));
    // No frame is run in this test, so "Sad" being true has not led to Cry, and Idle shows that
    // the failed Play changed nothing.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtTheGivenTime) {
    // The last argument is in plays, not seconds: 0.5 starts halfway, so two frames, 0.5 s of the
    // 1 s clip, are enough to finish it.
    animator->Play("Wave", 0, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, DisablingStartsOverFromTheDefaultsButKeepsWhatIsSetWhileDisabled) {
    animator->SetInteger("Mood", 3);
    Frames(2);
    ASSERT_EQ(animator->CurrentStateName(), "Dance");
    // The reset happens within this call; the checks below run without another frame.
    object->SetActive(false);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("Mood"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);

    // Set after the reset, so this value survives enabling and leads to Cry on the first active
    // frame.
    animator->SetBool("Sad", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "a disabled animator does not play";
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Cry");
}

TEST_F(AnimatorTest, WithoutAControllerNothingIsCurrent) {
    animator->SetController(nullptr);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_FALSE(animator->IsInState("Idle"));
}

TEST(AnimatorMotionTest, MotionPhaseWrapsWhenLoopingAndHoldsWhenPlayedOnce) {
    eng::Scene scene;
    std::vector<float> spin;
    std::vector<float> pop;
    auto controller = std::make_shared<AnimatorController>();
    // Records the phase handed to the motion on each frame. The first entry is 0.25, not 0,
    // because time advances before the motion is called.
    controller->AddState("Spin", 1.0f, true, 0, [&](eng::Object&, float phase) { spin.push_back(phase); });
    const int layer = controller->AddLayer("Face");
    controller->AddState("Pop", 0.5f, false, layer, [&](eng::Object&, float phase) { pop.push_back(phase); });
    Animator* animator = scene.CreateObject("toy")->AddComponent<Animator>();
    animator->SetController(controller);
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.25f);
    EXPECT_EQ(spin, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.0f, 0.25f}));
    EXPECT_EQ(pop, (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f, 1.0f}));
    // Five frames are 1.25 s, or 2.5 lengths of the 0.5 s clip: the play count keeps growing while
    // the phase handed to the motion is held at 1.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(layer), 2.5f);
    EXPECT_EQ(animator->CurrentStateName(layer), "Pop");
}

// A pose target: something a clip sets, as a deformer parameter or a material value would be.
struct Dial : eng::Component {
    // No clip in these tests writes a negative value, so -1 marks a dial that was never posed.
    float value = -1.0f;
};

// "Open" follows the float "Amount" continuously on the base layer; "Shake" (0.5 s, once, on the
// "Shake" trigger) adds to it; a second layer writes the same dial when "Override" is set.
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Amount", Type::Float);
        controller->AddParameter("Shake", Type::Trigger);
        controller->AddParameter("Override", Type::Bool);
        auto follow = [](const eng::AnimationClip::Context& c) {
            // The check is needed because one test runs a frame while the lid is gone.
            if (Dial* dial = c.animator.Bound<Dial>("Body/Lid")) dial->value = c.animator.GetFloat("Amount");
        };
        auto shake = [](const eng::AnimationClip::Context& c) {
            // Adding the phase makes clip time visible in the dial, on top of the parameter.
            if (Dial* dial = c.animator.Bound<Dial>("Body/Lid")) dial->value = c.animator.GetFloat("Amount") + c.phase;
        };
        const int open = controller->AddState("Open", std::make_shared<eng::AnimationClip>("Open", 1.0f, true, follow));
        const int shaking = controller->AddState("Shake", std::make_shared<eng::AnimationClip>("Shake", 0.5f, false, shake));
        controller->AddTransition(open, shaking, {{"Shake", Mode::If}});
        controller->AddTransition(shaking, open, {}, 1.0f);
        const int top = controller->AddLayer("Top");
        // This state has no pose, so until "Override" is set the base layer's value stands.
        const int idle = controller->AddState("Idle", 1.0f, true, top);
        const int pinned = controller->AddState(
            "Pinned", std::make_shared<eng::AnimationClip>("Pinned", 1.0f, true,
                                                           [](const eng::AnimationClip::Context& c) {
                                                               // Dereferenced without a check: this state is
                                                               // entered only in a test that keeps its lid.
                                                               c.animator.Bound<Dial>("Body/Lid")->value = 42.0f;
                                                           }),
            top);
        // An empty exit time lets the transition happen as soon as the bool is set; it is spelled
        // out to reach the layer argument.
        controller->AddTransition(idle, pinned, {{"Override", Mode::If}}, std::nullopt, top);
        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
    }

    eng::Scene scene;
    // The names and nesting of these objects form the path "Body/Lid" that the clips look up from
    // the animator's object.
    eng::Object* root = scene.CreateObject("box");
    eng::Object* body = scene.CreateObject("Body", root);
    Dial* lid = scene.CreateObject("Lid", body)->AddComponent<Dial>();
    Animator* animator = nullptr;
};

TEST_F(ClipTest, PosesReadParametersEveryFrameAndReachComponentsByPath) {
    animator->SetFloat("Amount", 0.3f);
    scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(lid->value, 0.3f);
    animator->SetFloat("Amount", 0.7f);
    scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(lid->value, 0.7f) << "the pose follows the parameter, not the time";

    animator->SetTrigger("Shake");
    // The trigger is consumed in this frame and Shake is posed at phase 0, so the dial still shows
    // the bare 0.7.
    scene.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(lid->value, 0.7f) << "entered from the start";
    // 0.25 s of the 0.5 s clip is phase 0.5, and 0.7 + 0.5 gives 1.2.
    scene.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(lid->value, 1.2f);
    scene.RunFrame(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(lid->value, 0.7f);
}

TEST_F(ClipTest, EvaluateShowsWhatWasJustSetWithoutWaitingForAFrame) {
    // This frame poses the dial with the default amount, 0; setting the parameter afterwards does
    // not touch the dial until something evaluates the pose.
    scene.RunFrame(0.1f);
    animator->SetFloat("Amount", 0.9f);
    EXPECT_FLOAT_EQ(lid->value, 0.0f);
    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(lid->value, 0.9f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-6f) << "no time passed";
}

TEST_F(ClipTest, ALaterLayerHasTheLastWord) {
    // The base layer writes this 0.5 in the same frame, so reading 42 shows that the later layer
    // was applied after it.
    animator->SetFloat("Amount", 0.5f);
    animator->SetBool("Override", true);
    scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(lid->value, 42.0f);
    EXPECT_EQ(animator->CurrentStateName(1), "Pinned");
}

TEST_F(ClipTest, BindingsFollowANewTargetAfterTheOldOneIsDestroyed) {
    scene.RunFrame(0.1f);
    scene.Destroy(lid->GetObject().Parent()->FindChild("Lid"));
    // A frame with no target: the lookup has to give null here and must not hand out the destroyed
    // component.
    scene.RunFrame(0.1f);
    // Same name and parent, so the unchanged path has to lead to the new component.
    Dial* replacement = scene.CreateObject("Lid", body)->AddComponent<Dial>();
    animator->SetFloat("Amount", 0.25f);
    scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(replacement->value, 0.25f);
    EXPECT_EQ(animator->Bound<Dial>("Body/Missing"), nullptr);
    EXPECT_EQ(animator->Bound<Animator>(), animator) << "an empty path is the animator's own object";
}

TEST_F(ClipTest, TriggerCountRemembersCuesThatWereConsumedAtOnce) {
    EXPECT_EQ(animator->TriggerCount("Shake"), 0);
    animator->SetTrigger("Shake");
    scene.RunFrame(0.1f);
    // Set and withdrawn before any frame could use it, yet it counts: the total follows the
    // SetTrigger calls, not the transitions taken.
    animator->SetTrigger("Shake");
    animator->ResetTrigger("Shake");
    EXPECT_EQ(animator->TriggerCount("Shake"), 2);
    animator->Rebind();
    EXPECT_EQ(animator->TriggerCount("Shake"), 2) << "a restart keeps the history";
    // The new controller does not declare "Shake", so the count reads 0 and the name is reported
    // as unknown.
    animator->SetController(std::make_shared<AnimatorController>());
    eng::LogCapture log;
    EXPECT_EQ(animator->TriggerCount("Shake"), 0);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no parameter 'Shake'"));
}

TEST(AnimationClipTest, PhaseWrapsWhenLoopingHoldsOnceAndAnEmptyClipIsAtItsEnd) {
    const eng::AnimationClip loop("loop", 2.0f, true);
    const eng::AnimationClip once("once", 2.0f, false);
    const eng::AnimationClip instant("instant", 0.0f, false);
    // 3 s of a 2 s clip is 1.5 plays; looping keeps the fraction 0.5, while the clip played once
    // stays at 1.
    EXPECT_FLOAT_EQ(loop.PhaseAt(3.0f), 0.5f);
    EXPECT_FLOAT_EQ(loop.PlaysAt(3.0f), 1.5f);
    EXPECT_FLOAT_EQ(once.PhaseAt(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(once.PhaseAt(1.0f), 0.5f);
    // A clip of zero length counts as played through from the start, so its phase is 1 and not the
    // result of 0 / 0.
    EXPECT_FLOAT_EQ(instant.PhaseAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(instant.PlaysAt(0.0f), 1.0f);
}

}  // namespace
