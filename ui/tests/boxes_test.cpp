// Message boxes and input boxes as a client of the automation sees and answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/automation_client.h"
#include "ui/message_box.h"
#include "ui/tests/patience.h"
#include "ui/tests/test_support.h"

namespace {

namespace au = ui::automation;

// Captions of the visible buttons in listing order, with mnemonic ampersands kept as the box shows
// them, e.g. "&Yes".
std::vector<std::string> buttonCaptions(const au::Window& w) {
    std::vector<std::string> captions;
    for (const au::Control& c : w.controls)
        if (c.type == "button" && c.visible) captions.push_back(c.text);
    return captions;
}

// True when some label's text equals text exactly, line breaks included.
bool hasLabel(const au::Window& w, const std::string& text) {
    return std::any_of(w.controls.begin(), w.controls.end(),
                       [&](const au::Control& c) { return c.type == "label" && c.text == text; });
}

TEST(MessageBox, SeenAsDialogAndAnsweredByClick) {
    const ui::Answer answer = uitest::withClient(
        [] {
            const auto box = au::waitForWindow("Save Game", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            // The box is listed as a modal dialog, and its buttons appear in the order Yes, No,
            // Cancel.
            EXPECT_TRUE(box->modal);
            EXPECT_EQ(buttonCaptions(*box), (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
            EXPECT_TRUE(hasLabel(*box, "Save data before closing?"));
            // Everything behind the box refuses input.
            const auto background = au::findWindow("KRO", "form");
            ASSERT_TRUE(background);
            EXPECT_TRUE(background->blocked);
            EXPECT_FALSE(au::sendKeys(*background, "x").ok);
            // "no" matches "&No" because captions are compared without regard to case or
            // mnemonics.
            EXPECT_TRUE(au::click(*box, "no").ok);
        },
        [] {
            return ui::messageBox("Save data before closing?", ui::Buttons::YesNoCancel,
                                  "Save Game", ui::Icon::Question);
        });
    EXPECT_EQ(answer, ui::Answer::No);
}

TEST(MessageBox, KeysAnswerWithDefaultButtonAndEscape) {
    struct Case {
        ui::Buttons buttons;
        int defaultButton;
        const char* keys;
        ui::Answer expected;
    };
    // Enter and "~" both press the default button, counted from 1: in a Yes/No box 1 is Yes and 2
    // is No. Escape gives Cancel where there is a Cancel button.
    const Case cases[] = {
        {ui::Buttons::YesNo, 1, "{ENTER}", ui::Answer::Yes},
        {ui::Buttons::YesNo, 2, "~", ui::Answer::No},
        {ui::Buttons::YesNoCancel, 1, "{ESC}", ui::Answer::Cancel},
        {ui::Buttons::Ok, 1, "{ENTER}", ui::Answer::Ok},
    };
    for (const Case& c : cases) {
        const ui::Answer answer = uitest::withClient(
            [&] {
                // With an empty title the box is titled "KRO", so that is the pattern waited for.
                const auto box = au::waitForWindow("KRO", uitest::PatienceMs, "dialog");
                ASSERT_TRUE(box);
                EXPECT_TRUE(au::sendKeys(*box, c.keys).ok);
            },
            [&] {
                return ui::messageBox("Is this a league game?", c.buttons, {}, ui::Icon::None,
                                      c.defaultButton);
            });
        EXPECT_EQ(answer, c.expected) << c.keys;
    }
}

TEST(MessageBox, HugeQuotedTextIsCutToAReadableLength) {
    // A 10 MB line from a damaged file once kept the box from showing for minutes.
    const QString huge(10'000'000, QLatin1Char('x'));
    uitest::withClient(
        [] {
            const auto box = au::waitForWindow("Big title*", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            // The title is cut to its first 100 characters, "Big title" (9) plus 91 t, followed by
            // "...".
            EXPECT_EQ(box->title, "Big title" + std::string(91, 't') + "...");
            // The first line is cut to 300 characters, 10 for 'Bad name "' plus 290 x, then "...";
            // the closing quote goes with the cut, and the carriage return becomes a newline
            // before the second line, which is kept.
            EXPECT_TRUE(hasLabel(*box, "Bad name \"" + std::string(290, 'x') + "...\nsecond line"));
            // The click's result is not checked; it only has to close the box so the call returns.
            au::click(*box, "OK");
        },
        [&] {
            return ui::messageBox("Bad name \"" + huge + "\"\rsecond line", ui::Buttons::Ok,
                                  "Big title" + QString(10'000'000, QLatin1Char('t')));
        });
    uitest::withClient(
        [] {
            const auto box = au::waitForWindow("KRO", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            const auto label =
                std::find_if(box->controls.begin(), box->controls.end(),
                             [](const au::Control& c) { return c.name == "lblPrompt"; });
            ASSERT_NE(label, box->controls.end());
            // The input box prompt is cut the same way, to 300 characters plus "...".
            EXPECT_EQ(label->text, std::string(300, 'x') + "...");
            au::click(*box, "Cancel");
        },
        [&] { return ui::inputBox(huge); });
}

TEST(MessageBox, CarriageReturnBreaksTheLine) {
    uitest::withClient(
        [] {
            const auto box = au::waitForWindow("KRO", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            // A lone carriage return shows as a line break.
            EXPECT_TRUE(hasLabel(*box, "first\nsecond"));
            au::click(*box, "OK");
        },
        [] { return ui::messageBox("first\rsecond"); });
}

TEST(InputBox, TypedTextOrCancel) {
    const auto typed = uitest::withClient(
        [] {
            const auto box = au::waitForWindow("Team Count", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            EXPECT_TRUE(hasLabel(*box, "How many teams?"));
            const au::Control* text = au::findControl(*box, "txtInput");
            ASSERT_NE(text, nullptr);
            // The default text is already in the box when it opens.
            EXPECT_EQ(text->text, "16");
            // The default text is selected, so typing replaces it.
            EXPECT_TRUE(au::sendKeys(*box, "24{BS}2{ENTER}").ok);
        },
        [] { return ui::inputBox("How many teams?", "Team Count", "16", 0.3, 0.2); });
    // "24" replaces the selected 16, Backspace removes the 4, and "2" makes "22" before Enter
    // accepts it.
    EXPECT_EQ(typed, QString("22"));

    const auto cancelled = uitest::withClient(
        [] {
            const auto box = au::waitForWindow("Team Count", uitest::PatienceMs, "dialog");
            ASSERT_TRUE(box);
            EXPECT_TRUE(au::click(*box, "Cancel").ok);
        },
        [] { return ui::inputBox("How many teams?", "Team Count", "16"); });
    // Cancel gives an empty result rather than an empty string.
    EXPECT_FALSE(cancelled);
}

}  // namespace
