#pragma once

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Prompt.h"

// Answers messages from a script and records what the program asked and opened. A message
// without a scripted answer fails the test and is answered No (or OK), so nothing ever blocks.
class ScriptedPrompt final : public Prompt
{
public:
    ScriptedPrompt() : previous(&GetPrompt()) { SetPrompt(this); }
    ~ScriptedPrompt() override { SetPrompt(previous == this ? nullptr : previous); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Answer(PromptAnswer answer) { answers.push_back(answer); }

    PromptAnswer ShowMessage(const PromptMessage& message) override
    {
        messages.push_back(message);
        if (answers.empty())
        {
            ADD_FAILURE() << "unexpected message: " << message.text.utf8_str().data();
            return message.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::No;
        }
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void OpenWebPage(const wxString& address) override { openedPages.push_back(address); }
    void OpenFolder(const wxString& path) override { openedFolders.push_back(path); }

    std::vector<PromptMessage> messages;
    std::vector<wxString> openedPages;
    std::vector<wxString> openedFolders;

private:
    Prompt* previous;
    std::deque<PromptAnswer> answers;
};
