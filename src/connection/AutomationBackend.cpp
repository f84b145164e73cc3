/*
 * Provides the automation backend for a platform without OLE automation, and the text form of an
 * HRESULT. Every lookup in it fails with ClassNotRegistered and its process list is empty.
 */
#include "connection/AutomationBackend.h"

#include <cstdio>

namespace CreatureConnection
{

namespace
{

class UnavailableAutomationBackend final : public AutomationBackend
{
public:
    bool IsAvailable() const override { return false; }
    // Succeeds although there is nothing to start; callers learn of the absence from IsAvailable.
    HResult Initialize() override { return HResults::Ok; }
    void Uninitialize() override {}
    HResult ClassFromProgramId(const std::string&, std::string&) override
    {
        return HResults::ClassNotRegistered;
    }
    HResult GetActiveObject(const std::string&, std::shared_ptr<AutomationObject>&) override
    {
        return HResults::ClassNotRegistered;
    }
    HResult CreateLocalServer(const std::string&, std::shared_ptr<AutomationObject>&) override
    {
        return HResults::ClassNotRegistered;
    }
    std::vector<AutomationProcess> ListProcesses() override { return {}; }
    ProcessElevation OwnElevation() override { return ProcessElevation::Unknown; }
};

} // namespace

std::string FormatHResult(HResult hr)
{
    char text[16];
    // The cast keeps the bit pattern: Fail, a negative number, prints as "0x80004005". Ten
    // characters and the zero fit the buffer.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(hr)));
    return text;
}

std::shared_ptr<AutomationBackend> GetPlatformAutomationBackend()
{
    // Built on the first call and then shared by all callers.
    static const std::shared_ptr<AutomationBackend> backend =
        std::make_shared<UnavailableAutomationBackend>();
    return backend;
}

} // namespace CreatureConnection
