#include "sc-hdr/tables/Jigsaw.h"

const JigsawPlaceRow kJigsawSidePlaces[kJigsawParts] = {
    {186, -178}, {207, -305}, {184, -452}, {198, -594}, {759, -147}, {832, -246}, {809, -373}, {842, -498}, {771, -605},
};
