/*
 * Builds the message file's name from the script identifier or the built-in name, then tries it
 * and, where the variant allows, the English file. Each name carries a flag telling whether it
 * fitted, and a cut name is never opened, just reported.
 */
#include "message_file.h"

#include <cstring>

#include "file_name.h"
#include "kavrin_import.h"
#include "message_table.h"

const size_t FILE_NAME_BUFFER = 261;  // 260 characters and a terminator

static const char* language_suffix(int language, int last_suffix_language) {
    static const char* const suffixes[] = {"", "_GER", "_SPN", "_ITN", "_FRN", "_POL"};
    // A language past the variant's limit counts as having no suffix: with a limit of 4, Polish
    // (5) gets plain base + ".msg". The last test keeps the index inside the array even if a
    // variant sets a higher limit.
    if (language < 1 || language > last_suffix_language || language > LANGUAGE_POLISH) return "";
    return suffixes[language];
}

// base + suffix + ".msg"; false when it does not fit (out then holds the cut name).
static bool form_name(char* out, const char* base, const char* suffix) {
    return JoinName(out, FILE_NAME_BUFFER, base, suffix, ".msg");
}

static int read_if_fits(const char* name, bool fits) {
    return fits ? ReadMessageFile(name) : 0;
}

static void report_unreadable(const char* name) {
    mprintf(0, "ERROR: Could not load message file - %s\n", name);
}

void LoadMessageFile(const MessageFileVariant& variant, const char* script_identifier) {
    char name[FILE_NAME_BUFFER];
    char english[FILE_NAME_BUFFER];
    bool name_fits = true;
    bool english_fits = true;
    int language = LANGUAGE_ENGLISH;

    if (script_identifier != nullptr) {
        char base[FILE_NAME_BUFFER];
        bool base_fits = SplitBaseName(script_identifier, base, sizeof(base));
        // form_name stands before base_fits so that it runs even for a cut base; english then
        // holds a terminated text for the error message.
        if (variant.english_fallback) english_fits = form_name(english, base, "") && base_fits;
        language = Game_GetLanguage();
        name_fits = form_name(name, base, language_suffix(language, variant.last_suffix_language)) && base_fits;
    } else {
        name_fits = JoinName(name, sizeof(name), variant.builtin_name);
        if (variant.english_fallback) {
            memcpy(english, name, sizeof(name));
            english_fits = name_fits;
        }
    }

    // A file that opens counts as read, even if it holds no usable line.
    if (read_if_fits(name, name_fits)) return;
    // language is still English when the identifier was null, so the built-in name is tried once.
    if (variant.english_fallback && language != LANGUAGE_ENGLISH) {
        if (!read_if_fits(english, english_fits)) report_unreadable(english);
    } else {
        report_unreadable(name);
    }
}
