#include "registry/GeneFieldRegistry.h"

// The order decides only which faulty record is reported first; every class's header records
// come after its own, so its help ends with the gene header.
void GeneFieldRegistry::RegisterAllFieldDocumentation()
{
    RegisterBrainLobeDocumentation();
    RegisterStimulusDocumentation();
    RegisterGenusDocumentation();
    RegisterAppearanceDocumentation();
    RegisterPoseDocumentation();
    RegisterGaitDocumentation();
    RegisterInstinctDocumentation();
    RegisterPigmentDocumentation();
    RegisterPigmentBleedDocumentation();
    RegisterFacialExpressionDocumentation();
    RegisterOrganDocumentation();
    RegisterBrainOrganDocumentation();
    RegisterBrainTractDocumentation();
    RegisterReceptorDocumentation();
    RegisterEmitterDocumentation();
    RegisterReactionDocumentation();
    RegisterHalfLivesDocumentation();
    RegisterInitialConcentrationDocumentation();
    RegisterNeuroEmitterDocumentation();
    // The classes that have fields, in the byte order of their names.
    for (const auto& [className, definitions] : fields)
        RegisterHeaderDocumentation(className);
}
