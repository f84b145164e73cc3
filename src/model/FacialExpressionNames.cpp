/*
 * Gives the expression names of a target game, where an expression's number is its index. The same
 * number can differ between the lists: 4 is "Scared" for game 0 and "Surprise" for any other
 * value.
 */
#include "model/FacialExpressionNames.h"

const std::vector<std::string>& GetFacialExpressionNames(std::int32_t targetGame)
{
    static const std::vector<std::string> dockingStationNames{"Normal", "Happy",  "Sad",
                                                              "Angry",  "Scared", "Sleepy"};
    static const std::vector<std::string> laterNames{"Normal",      "Happy",  "Sad",         "Angry",
                                                     "Surprise",    "Sleepy", "Very Sleepy", "Very Happy",
                                                     "Mischievous", "Scared", "Ill",         "Hungry"};
    return targetGame == 0 ? dockingStationNames : laterNames;
}
