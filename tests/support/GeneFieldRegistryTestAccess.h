#pragma once

#include <string>

#include "registry/GeneFieldRegistry.h"

// Lets tests register gene classes of their own in the process-wide registry. Class names must
// not be those of the real gene classes, which Initialize registers.
class GeneFieldRegistryTestAccess
{
public:
    static void BeginGeneClass(const std::string& className) { Registry().BeginGeneClass(className); }
    static void RegisterCommonHeaderFields(const std::string& className)
    {
        Registry().RegisterCommonHeaderFields(className);
    }
    static void RegisterField(const std::string& className, const GeneFieldDefinition& definition)
    {
        Registry().RegisterField(className, definition);
    }

private:
    static GeneFieldRegistry& Registry()
    {
        GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
        registry.Initialize();
        return registry;
    }
};
