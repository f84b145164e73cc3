#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The automation services that Creatures 1 and 2 are driven through, as the calls of this program
// need them: look a game's class up by its program identifier, reach its running object, run it,
// get its dispatch interface, look members up by name and invoke them. On Windows these are COM
// and OLE; this program has its own small interface for them so that the call sequences above it
// can be built and tested on any platform. Every call answers an HRESULT, negative on failure.
namespace CreatureConnection
{

using HResult = std::int32_t;

namespace HResults
{
inline constexpr HResult Ok = 0;
inline constexpr HResult Fail = static_cast<HResult>(0x80004005u);
inline constexpr HResult OutOfMemory = static_cast<HResult>(0x8007000Eu);
inline constexpr HResult ClassNotRegistered = static_cast<HResult>(0x80040154u);
inline constexpr HResult UnknownName = static_cast<HResult>(0x80020006u);
inline constexpr HResult ElevationRequired = static_cast<HResult>(0x800702E4u);
} // namespace HResults

inline bool Failed(HResult hr)
{
    return hr < 0;
}

// "0x" and eight upper-case hexadecimal digits.
std::string FormatHResult(HResult hr);

// An automation argument or result. Text is a string of characters (held as UTF-8); Bytes is a
// byte-counted string whose bytes are not characters.
struct Variant
{
    enum class Type
    {
        Empty,
        I2,
        I4,
        Bool,
        Text,
        Bytes,
    };
    Type type = Type::Empty;
    std::int32_t number = 0;
    std::string text;

    static Variant I2(std::int32_t value) { return {Type::I2, value, {}}; }
    static Variant I4(std::int32_t value) { return {Type::I4, value, {}}; }
    static Variant Bool(bool value) { return {Type::Bool, value ? -1 : 0, {}}; }
    static Variant Text(std::string value) { return {Type::Text, 0, std::move(value)}; }
    static Variant Bytes(std::string value) { return {Type::Bytes, 0, std::move(value)}; }
    bool IsTrue() const { return type == Type::Bool && number != 0; }
};

class AutomationDispatch
{
public:
    virtual ~AutomationDispatch() = default;
    virtual HResult GetIdOfName(const std::string& name, std::int32_t& memberId) = 0;
    // A method call. The arguments are in the method's parameter order and passed by reference:
    // the method may change them.
    virtual HResult Invoke(std::int32_t memberId, std::vector<Variant>& arguments, Variant& result) = 0;
};

class AutomationObject
{
public:
    virtual ~AutomationObject() = default;
    // Puts the object in its running state.
    virtual HResult Run() = 0;
    virtual HResult QueryDispatch(std::shared_ptr<AutomationDispatch>& dispatch) = 0;
};

enum class ProcessElevation
{
    Unknown = 0,
    NotElevated = 1,
    Elevated = 2,
};

// A running process as the game search sees it.
struct AutomationProcess
{
    std::uint32_t processId = 0;
    // The executable's file name; for a short (8.3) name, longName is its long form when known.
    std::string executableName;
    std::string longName;
    std::uint64_t creationTime = 0;
    // Unknown when the process cannot be opened.
    bool opened = true;
    ProcessElevation elevation = ProcessElevation::Unknown;
};

class AutomationBackend
{
public:
    virtual ~AutomationBackend() = default;
    // False where the platform has no automation at all.
    virtual bool IsAvailable() const = 0;
    // Called on the worker thread before its first task and after its last.
    virtual HResult Initialize() = 0;
    virtual void Uninitialize() = 0;
    virtual HResult ClassFromProgramId(const std::string& programId, std::string& classId) = 0;
    virtual HResult GetActiveObject(const std::string& classId,
                                    std::shared_ptr<AutomationObject>& object) = 0;
    virtual HResult CreateLocalServer(const std::string& classId,
                                      std::shared_ptr<AutomationObject>& object) = 0;
    virtual std::vector<AutomationProcess> ListProcesses() = 0;
    virtual ProcessElevation OwnElevation() = 0;
};

// The backend of this platform. Linux has no OLE automation: it reports the games' automation
// servers as not available.
std::shared_ptr<AutomationBackend> GetPlatformAutomationBackend();

} // namespace CreatureConnection
