#include <gtest/gtest.h>

#include "app/startup/ApplicationHelper.h"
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
    const std::string subject = mail.substr(0, mail.find("&body="));
    EXPECT_NE(subject.find("?subject=Parlow%20Linux%20V"), std::string::npos) << subject;
    EXPECT_NE(mail.find("Linux", subject.size()), std::string::npos) << "the body's system line";
    EXPECT_EQ(mail.find("Android"), std::string::npos) << mail;
}

}  // namespace
}  // namespace Game
