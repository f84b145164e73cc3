#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "view/SessionQuestions.h"

class SettingsView;
class wxFrame;

// What the questions take from the window they are asked in.
struct QuestionWindow
{
    wxFrame& frame;
    std::function<SettingsView*()> settings;
    // The game whose Genetics folder the window's file choosers start in, if it knows one.
    std::function<std::optional<int>()> shownGame;
    // Another window of the program that shows the file.
    std::function<std::optional<OtherWindow>(const std::string& path)> otherWindowShowing;
    // Brings forward another window showing the file or its genome; false when none does.
    std::function<bool(const std::string& path, const std::string& genomeName)> raiseWindowShowing;
    std::function<bool()> autoSaveAllowed;
};

// The genome session's questions asked in the window: its message boxes and file dialogs, with
// the texts the user reads.
class WindowQuestions final : public SessionQuestions
{
public:
    explicit WindowQuestions(QuestionWindow window) : window(std::move(window)) {}

    DiscardAnswer AskDiscard(const std::string& question) override;
    std::string AskSaveAsName(const std::optional<SaveAsPlace>& place) override;
    void RememberSaveFolder(const std::string& path) override;
    bool AskSaveAnyway(SaveRisk risk, const std::string& text) override;
    EggCheck CheckEgg(int game, const std::string& moniker) override;
    std::optional<OtherWindow> FindOtherWindowShowing(const std::string& path) override;
    bool RaiseOtherWindowShowing(const std::string& path, const std::string& genomeName) override;
    std::optional<std::string> ChooseContainerGenome(const std::vector<std::string>& names,
                                                     bool egg) override;
    bool AskRecover(const std::string& question) override;
    bool AskRevert() override;
    std::optional<NewGenomeChoice> ChooseNewGenomeKind() override;
    bool IsClosing() override;
    bool IsAutoSaveAllowed() override;
    void Tell(const SessionMessage& message) override;

private:
    QuestionWindow window;
};
