/*
 * Runs the game under a driver whose host journals the calls made to the phone, then checks what a
 * link leads to. One test takes the support mail's link apart; the other makes the browser hook
 * refuse links, then accept them, and looks for the toast and the copied address.
 */
#include <gtest/gtest.h>

#include "app/startup/ApplicationHelper.h"
#include "engine/ports/Ports.h"
#include "engine/ui/Text.h"
#include "framework/platform/ZDAppHelper.h"
#include "playtest/Driver.h"

namespace Game {
namespace {

// The support mail's subject names the system that its body reports, whatever that system is.
TEST(ApplicationHelper, TheSupportMailsSubjectNamesTheSystemItsBodyReports) {
    Playtest::Driver game;
    game.Step(3);
    ApplicationHelper::ShowContactEmail();
    const std::vector<std::string> mails = game.GetHost().Services.Stage.Journal("phone url mailto:");
    ASSERT_EQ(mails.size(), 1U);
    const std::string& mail = mails[0];
    // Everything before "&body=" counts as the subject, so the search for "Linux" below starts at
    // subject.size() and the subject's own "Linux" cannot satisfy it. Without a body, the subject
    // is the whole link and that search finds nothing.
    const std::string subject = mail.substr(0, mail.find("&body="));
    EXPECT_NE(subject.find("?subject=Parlow%20Linux%20V"), std::string::npos) << subject;
    EXPECT_NE(mail.find("Linux", subject.size()), std::string::npos) << "the body's system line";
    EXPECT_EQ(mail.find("Android"), std::string::npos) << mail;
}

// Where no mail program or browser takes a link, the player is told so, with its address to paste where they can.
TEST(ApplicationHelper, ALinkThatNothingOpensIsToldWithItsAddressCopied) {
    Playtest::Driver game;
    game.Step(3);
    game.GetHost().Services.Phone.Browser = [](const std::string&) { return false; };
    const struct {
        std::function<void()> open;
        std::string address;
        std::string_view text;
    } links[] = {
        {&ApplicationHelper::ShowContactEmail, Ports::GetSettings().Text("contact_email"), "Host_NoMail"},
        {[] { ZDAppHelper::OpenUrl(Ports::GetSettings().Text("privacy_policy_url"), true); },
         Ports::GetSettings().Text("privacy_policy_url"), "Host_NoBrowser"},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.address);
        link.open();
        game.Step(2);
        const std::vector<std::string> copied = game.GetHost().Services.Stage.Journal("phone clipboard");
        ASSERT_FALSE(copied.empty()) << "the address is copied";
        // Only the latest entry is compared, since by the second link the journal can also hold
        // the address copied for the first.
        EXPECT_EQ(copied.back(), "phone clipboard " + link.address);
        const Ref<GameObject> toast = Playtest::Driver::Find("LinkToast/Container/Text");
        ASSERT_TRUE(toast);
        const std::string& shown = toast->Get<Text>()->GetText();
        EXPECT_NE(shown.find(link.address), std::string::npos) << shown;
        EXPECT_NE(shown, Strings::Format(std::string(link.text), link.address)) << "a text of the game's, not its key";
        // The toast has to be gone before the next link opens, or the search by path could find
        // the old one.
        game.Wait(7);
        EXPECT_FALSE(Playtest::Driver::Find("LinkToast/Container/Text")) << "it goes by itself";
    }
    // A link that opens says nothing.
    game.GetHost().Services.Phone.Browser = [](const std::string&) { return true; };
    // The loop has already seen the last toast disappear, so one found after this call could only
    // come from the link that opened.
    ApplicationHelper::ShowContactEmail();
    game.Step(2);
    EXPECT_FALSE(Playtest::Driver::Find("LinkToast/Container/Text"));
}

}  // namespace
}  // namespace Game
