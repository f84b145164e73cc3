/*
 * Checks what AskAboutUnsuitableProcessor does with a page address and with the user's answer.
 * Each row queues one answer in a ScriptedPrompt, makes the call, then reads back the single
 * message and the pages that were opened. The expected return value is 1 in all rows, so neither
 * the answer nor an absent page changes it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProcessorCheckEntry.h"
#include "support/ScriptedPrompt.h"

// The download page is a setting of the build: without one the box names no page and offers none.
TEST(ProcessorCheckEntry, the_failure_explains_and_offers_the_download_page_when_there_is_one)
{
    const struct
    {
        const char* downloadPage;
        const char* text;
        PromptButtons buttons;
        PromptAnswer answer;
        std::vector<wxString> openedPages;
    } cases[] = {
        {"https://brannock.test/download",
         "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward).\n"
         "Please download the compatibility version from https://brannock.test/download.\n\n"
         "Open the download page?",
         PromptButtons::YesNo,
         PromptAnswer::No,
         {}},
        {"https://brannock.test/download",
         "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward).\n"
         "Please download the compatibility version from https://brannock.test/download.\n\n"
         "Open the download page?",
         PromptButtons::YesNo,
         PromptAnswer::Yes,
         {"https://brannock.test/download"}},
        {"",
         "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward).",
         PromptButtons::Ok,
         PromptAnswer::Ok,
         {}},
    };
    for (const auto& c : cases)
    {
        // Two rows share an address, so the answer is added to tell them apart; the row without a
        // page traces as an empty string.
        SCOPED_TRACE(std::string(c.downloadPage) + (c.answer == PromptAnswer::Yes ? " yes" : ""));
        ScriptedPrompt prompt;
        prompt.Answer(c.answer);
        EXPECT_EQ(AskAboutUnsuitableProcessor(prompt, c.downloadPage), 1);
        // A fatal check, because the lines below index the first message and must not run on an
        // empty list.
        ASSERT_EQ(prompt.messages.size(), 1u);
        const PromptMessage& message = prompt.messages[0];
        EXPECT_EQ(message.caption, "Brannock");
        EXPECT_EQ(message.icon, PromptIcon::Error);
        EXPECT_EQ(message.buttons, c.buttons);
        EXPECT_EQ(message.parent, nullptr);
        EXPECT_EQ(message.text.utf8_string(), c.text);
        EXPECT_EQ(prompt.openedPages, c.openedPages);
    }
}
