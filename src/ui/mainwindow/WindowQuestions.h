#pragma once

#include "view/SessionQuestions.h"

class MainWindow;

// The genome session's questions asked in the window: its message boxes and file dialogs, with
// the texts the user reads.
class WindowQuestions final : public SessionQuestions
{
public:
    explicit WindowQuestions(MainWindow& window) : window(window) {}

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
    MainWindow& window;
};
