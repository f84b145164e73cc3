#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aboutdlg.h>
#include <wx/dialog.h>

#include "ui/Prompt.h"

// Answers messages, file choices and dialogs from a script and records what the program asked
// and opened. A question without a scripted answer fails the test and is answered No (or OK,
// Cancel), so nothing ever blocks. An answer may name the question it is for, by its caption or a
// part of its text: another question meeting it fails the test and is answered as unscripted,
// and the answer waits for its own question.
class ScriptedPrompt final : public Prompt
{
public:
    // Sets the dialog up as the user would and gives the button that ends it.
    using DialogAnswer = std::function<int(wxDialog&)>;

    ScriptedPrompt() : previous(&GetPrompt()) { SetPrompt(this); }
    ~ScriptedPrompt() override { SetPrompt(previous == this ? nullptr : previous); }
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void Answer(PromptAnswer answer) { answers.push_back({answer, {}}); }
    void Answer(PromptAnswer answer, const wxString& question) { answers.push_back({answer, question}); }
    // What the Return key chooses: the message's default button.
    void PressReturn() { answers.push_back({std::nullopt, {}}); }
    void PressReturn(const wxString& question) { answers.push_back({std::nullopt, question}); }
    // An empty path stands for Cancel.
    void AnswerFile(const wxString& path) { fileAnswers.push_back(path); }
    // An empty path stands for Cancel.
    void AnswerFolder(const wxString& path) { folderAnswers.push_back(path); }
    void AnswerDialog(DialogAnswer answer) { dialogAnswers.push_back(std::move(answer)); }
    // No paths stand for Cancel.
    void AnswerFiles(std::vector<wxString> paths) { filesAnswers.push_back(std::move(paths)); }
    // None stands for Cancel.
    void AnswerColour(std::optional<wxColour> colour) { colourAnswers.push_back(colour); }

    // Called as each message shows, to look at the windows behind it then.
    void OnMessage(std::function<void()> look) { onMessage = std::move(look); }

    PromptAnswer ShowMessage(const PromptMessage& message) override
    {
        messages.push_back(message);
        if (onMessage)
            onMessage();
        if (answers.empty())
        {
            ADD_FAILURE() << "unexpected message: " << message.text.utf8_str().data();
            return Unscripted(message);
        }
        if (!IsFor(message, answers.front().question))
        {
            ADD_FAILURE() << "the answer for \"" << answers.front().question.utf8_str().data()
                          << "\" met another question: \"" << message.caption.utf8_str().data()
                          << "\": " << message.text.utf8_str().data();
            return Unscripted(message);
        }
        const std::optional<PromptAnswer> answer = answers.front().answer;
        answers.pop_front();
        if (answer)
            return *answer;
        if (message.buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        return message.noIsDefault ? PromptAnswer::No : PromptAnswer::Yes;
    }

    wxString ChooseFile(const FileChoice& choice) override
    {
        fileChoices.push_back(choice);
        if (fileAnswers.empty())
        {
            ADD_FAILURE() << "unexpected file dialog: " << choice.message.utf8_str().data();
            return {};
        }
        const wxString path = fileAnswers.front();
        fileAnswers.pop_front();
        return path;
    }

    std::vector<wxString> ChooseFiles(const FileChoice& choice) override
    {
        fileChoices.push_back(choice);
        if (filesAnswers.empty())
        {
            ADD_FAILURE() << "unexpected files dialog: " << choice.message.utf8_str().data();
            return {};
        }
        std::vector<wxString> paths = std::move(filesAnswers.front());
        filesAnswers.pop_front();
        return paths;
    }

    wxString ChooseFolder(const FolderChoice& choice) override
    {
        folderChoices.push_back(choice);
        if (folderAnswers.empty())
        {
            ADD_FAILURE() << "unexpected folder dialog: " << choice.message.utf8_str().data();
            return {};
        }
        const wxString path = folderAnswers.front();
        folderAnswers.pop_front();
        return path;
    }

    int ShowModalDialog(wxDialog& dialog) override
    {
        dialogTitles.push_back(dialog.GetTitle());
        if (dialogAnswers.empty())
        {
            ADD_FAILURE() << "unexpected dialog: " << dialog.GetTitle().utf8_str().data();
            return wxID_CANCEL;
        }
        const DialogAnswer answer = std::move(dialogAnswers.front());
        dialogAnswers.pop_front();
        return answer(dialog);
    }

    std::optional<wxColour> ChooseColour(wxWindow*, const wxColour& start) override
    {
        colourStarts.push_back(start);
        if (colourAnswers.empty())
        {
            ADD_FAILURE() << "unexpected colour dialog";
            return std::nullopt;
        }
        const std::optional<wxColour> colour = colourAnswers.front();
        colourAnswers.pop_front();
        return colour;
    }

    void OpenWebPage(const wxString& address) override { openedPages.push_back(address); }
    void OpenFolder(const wxString& path) override { openedFolders.push_back(path); }
    void ShowAboutBox(const wxAboutDialogInfo& info, wxWindow*) override { aboutBoxes.push_back(info); }

    bool AllAnswersUsed() const
    {
        return answers.empty() && fileAnswers.empty() && filesAnswers.empty() && folderAnswers.empty() &&
               dialogAnswers.empty() && colourAnswers.empty();
    }

    std::vector<PromptMessage> messages;
    std::function<void()> onMessage;
    std::vector<FileChoice> fileChoices;
    std::vector<FolderChoice> folderChoices;
    std::vector<wxString> dialogTitles;
    std::vector<wxColour> colourStarts;
    std::vector<wxString> openedPages;
    std::vector<wxString> openedFolders;
    std::vector<wxAboutDialogInfo> aboutBoxes;

private:
    struct ScriptedAnswer
    {
        // None stands for the default button.
        std::optional<PromptAnswer> answer;
        // The caption or a part of the text of the question it is for; empty for whichever comes.
        wxString question;
    };

    static bool IsFor(const PromptMessage& message, const wxString& question)
    {
        return question.empty() || message.caption == question || message.text.Contains(question);
    }

    static PromptAnswer Unscripted(const PromptMessage& message)
    {
        switch (message.buttons)
        {
        case PromptButtons::Ok:
            return PromptAnswer::Ok;
        case PromptButtons::YesNo:
            return PromptAnswer::No;
        case PromptButtons::YesNoCancel:
            break;
        }
        return PromptAnswer::Cancel;
    }

    Prompt* previous;
    std::deque<ScriptedAnswer> answers;
    std::deque<wxString> fileAnswers;
    std::deque<wxString> folderAnswers;
    std::deque<std::vector<wxString>> filesAnswers;
    std::deque<DialogAnswer> dialogAnswers;
    std::deque<std::optional<wxColour>> colourAnswers;
};
