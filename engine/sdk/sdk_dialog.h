#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace eng {

class Button;
class Canvas;
class Object;
class SdkLook;
class Text;

// One of the SDK's small dialogs (rate us, privacy settings, the consent form): a dimmed screen that
// takes every touch, a card with a title, optional stars, a line or two of text, and two pill buttons,
// the quiet choice on the left. Objects are named from the prefix: "<prefix>Dialog" (the canvas),
// "<prefix>Dimmer", "<prefix>Card", "<prefix>Title", "<prefix>Stars", "<prefix>Body", and the two
// buttons by the names given.
class SdkDialog {
public:
    static constexpr int kSortOrder = 900;

    struct Content {
        std::string prefix;
        std::string title;
        std::string body;
        bool stars = false;
        std::string acceptName;
        std::string acceptLabel;
        std::string declineName;
        std::string declineLabel;
    };

    SdkDialog(const SdkLook& look, Object& parent, const Content& content);

    void Show();
    void Hide();
    bool IsOpen() const { return open_; }
    void SetBody(std::string_view text);

    Button& AcceptButton() const;
    Button& DeclineButton() const;

private:
    Ref<Canvas> canvas_;
    Ref<Text> body_;
    Ref<Button> accept_;
    Ref<Button> decline_;
    bool open_ = false;
};

}  // namespace eng
