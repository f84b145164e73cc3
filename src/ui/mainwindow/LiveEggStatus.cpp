/*
 * Turns a running game's answer about one moniker into a LiveEggStatus. Games 1 and 2 go to a
 * lookup of their own; any other game must be connected, receives a short script with the moniker
 * in quotes, and has its reply read as a number. The question goes through GetRunningGames, which
 * picks the engine connection or an installed substitute.
 */
#include "ui/mainwindow/LiveEggStatus.h"

#include <charconv>

#include "connection/C1C2WorldReader.h"
#include "connection/ConnectionManager.h"
#include "utils/AsciiText.h"

namespace
{

// The games through the engine connection; without a manager none is connected.
class ConnectedGames final : public RunningGames
{
public:
    bool IsConnected(int game) const override
    {
        ConnectionManager* manager = ConnectionManager::Instance();
        return manager && manager->IsConnected(game);
    }
    Reply Execute(int game, const std::string& script) override
    {
        ConnectionManager* manager = ConnectionManager::Instance();
        if (!manager)
            return {false, {}, "The game is not connected."};
        const CaosResult result = manager->Execute(game, script);
        return {result.success, result.reply, result.errorMessage};
    }
    LiveEggStatus FindC1C2Moniker(int game, const std::string& moniker, std::string& error) override
    {
        // Unknown leaves the switch for the return below, which also catches a value outside these
        // cases.
        switch (CreatureConnection::FindC1C2Moniker(game, moniker, error))
        {
        case CreatureConnection::EggState::Waiting:
            return LiveEggStatus::Pending;
        case CreatureConnection::EggState::Gone:
            return LiveEggStatus::Gone;
        case CreatureConnection::EggState::Hatching:
            return LiveEggStatus::MaybeHatching;
        case CreatureConnection::EggState::Unknown:
            break;
        }
        return LiveEggStatus::Unknown;
    }
};

RunningGames* installedGames = nullptr;

} // namespace

RunningGames& GetRunningGames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static ConnectedGames connected;
    return installedGames ? *installedGames : connected;
}

void SetRunningGamesForTesting(RunningGames* games)
{
    installedGames = games;
}

bool IsSafeScriptMoniker(std::string_view moniker)
{
    return moniker.find_first_of("\"\\\r\n") == std::string_view::npos;
}

LiveEggStatus QueryLiveEggStatus(int game, const std::string& moniker, wxString& errorText)
{
    RunningGames& games = GetRunningGames();
    // These games skip the connection and moniker checks below, because no script is put together
    // here for them.
    if (game == 1 || game == 2)
    {
        std::string error;
        const LiveEggStatus status = games.FindC1C2Moniker(game, moniker, error);
        errorText = wxString::FromUTF8(error);
        return status;
    }
    if (!games.IsConnected(game))
    {
        errorText = "The game is not connected.";
        return LiveEggStatus::Unknown;
    }
    if (!IsSafeScriptMoniker(moniker))
    {
        // This Unknown comes without a message, unlike the failures around it.
        errorText.clear();
        return LiveEggStatus::Unknown;
    }
    const RunningGames::Reply reply = games.Execute(game, "outv ooww \"" + moniker + "\"");
    if (!reply.success)
    {
        errorText =
            reply.error.empty() ? wxString("The game did not answer.") : wxString::FromUTF8(reply.error);
        return LiveEggStatus::Unknown;
    }
    const std::string_view text = TrimAsciiSpace(reply.text);
    long long value = 0;
    // The number must fill the whole trimmed reply: "1" passes, while "1x" stops at the x and
    // counts as unexpected.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        errorText = "Unexpected reply from the game: " + wxString::FromUTF8(std::string(text));
        return LiveEggStatus::Unknown;
    }
    // Only 1 means pending; 0 or 2 both give Gone. errorText is left as the caller passed it.
    return value == 1 ? LiveEggStatus::Pending : LiveEggStatus::Gone;
}
