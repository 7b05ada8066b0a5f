/*
 * Exposes the linked-in byte array of the built-in synonym list as text, without copying it.
 */
#include "synonyms/DefaultSynonyms.h"

#include <cstddef>

extern const unsigned char default_synonyms[];
extern const std::size_t default_synonyms_size;

std::string_view DefaultSynonymData()
{
    return {reinterpret_cast<const char*>(default_synonyms), default_synonyms_size};
}
