#include <gtest/gtest.h>

#include "app/ProcessorCheckEntry.h"
#include "support/ScriptedPrompt.h"

TEST(ProcessorCheckEntry, the_failure_explains_and_offers_the_download_page)
{
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::No);
    EXPECT_EQ(AskAboutUnsuitableProcessor(prompt), 1);
    ASSERT_EQ(prompt.messages.size(), 1u);
    const PromptMessage& message = prompt.messages[0];
    EXPECT_EQ(message.caption, "Brannock");
    EXPECT_EQ(message.icon, PromptIcon::Error);
    EXPECT_EQ(message.buttons, PromptButtons::YesNo);
    EXPECT_EQ(message.parent, nullptr);
    EXPECT_EQ(message.text,
              "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward).\n"
              "Please download the compatibility version from https://example.org/brannock/download.\n\n"
              "Open the download page?");
    EXPECT_TRUE(prompt.openedPages.empty());

    prompt.Answer(PromptAnswer::Yes);
    EXPECT_EQ(AskAboutUnsuitableProcessor(prompt), 1);
    EXPECT_EQ(prompt.openedPages, std::vector<wxString>{"https://example.org/brannock/download"});
}
