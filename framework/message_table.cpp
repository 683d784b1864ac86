#include "message_table.h"

#include <cstring>

#include "allocation.h"
#include "kavrin_import.h"

tScriptMessage* message_list[MAX_MESSAGES];
int num_messages;

// A key of each listed name (its length and first byte), beside message_list, so that
// GetMessage compares the whole name only where the keys agree (BindLevelData looks
// up every name of a level's message table). No allocation: the table is as long as
// the list.
static unsigned name_keys[MAX_MESSAGES];

static unsigned name_key(const char* s) { return unsigned(strlen(s)) << 8 | unsigned(static_cast<unsigned char>(s[0])); }

static const char kNameInvalid[] = "*Message Name Invalid*";
static const char kNotFound[] = "*Message Not Found*";

// Exactly the six ASCII blanks; a byte of 0x80 and above (accented letters of the
// level texts) is never white space, whatever the C locale thinks.
static bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void InitMessageList() {
    for (int i = 0; i < MAX_MESSAGES; ++i) message_list[i] = nullptr;
    num_messages = 0;
}

void ClearMessageList() {
    for (int i = 0; i < num_messages; ++i) {
        if (message_list[i] == nullptr) continue;
        kavrin_free(message_list[i]->name);
        kavrin_free(message_list[i]->message);
        kavrin_free(message_list[i]);
        message_list[i] = nullptr;
    }
    num_messages = 0;
}

static char* copy_text(const char* s) {
    size_t n = strlen(s) + 1;
    char* copy = static_cast<char*>(kavrin_malloc(n));
    if (copy != nullptr) memcpy(copy, s, n);
    return copy;
}

int AddMessageToList(const char* name, const char* msg) {
    if (num_messages >= MAX_MESSAGES) return 0;
    tScriptMessage* entry = static_cast<tScriptMessage*>(kavrin_malloc(sizeof(tScriptMessage)));
    if (entry == nullptr) return 0;
    entry->name = copy_text(name);
    entry->message = copy_text(msg);
    if (entry->name == nullptr || entry->message == nullptr) {
        kavrin_free(entry->name);
        kavrin_free(entry->message);
        kavrin_free(entry);
        return 0;
    }
    name_keys[num_messages] = name_key(entry->name);
    message_list[num_messages++] = entry;
    return 1;
}

void RemoveTrailingWhitespace(char* s) {
    size_t n = strlen(s);
    while (n > 0 && is_white(s[n - 1])) s[--n] = '\0';
}

char* SkipInitialWhitespace(char* s) {
    while (*s != '\0' && is_white(*s)) ++s;
    return s;
}

// One line of a message file: "name=text"; blank lines, "//" comments and lines
// without "=" add nothing. Blanks around "=" belong to the name or the text.
static void add_line(char* line) {
    RemoveTrailingWhitespace(line);
    char* s = SkipInitialWhitespace(line);
    if (*s == '\0' || (s[0] == '/' && s[1] == '/')) return;
    char* equals = strchr(s, '=');
    if (equals == nullptr) return;
    *equals = '\0';
    AddMessageToList(s, equals + 1);  // a full table drops the pair silently
}

int ReadMessageFile(const char* filename) {
    void* file = File_Open(filename, "rt");
    if (file == nullptr) return 0;
    ClearMessageList();
    // Every byte of the buffer is zero before each read, as if it were cleared for
    // each line; clearing only what the last line used saves a 1 KB clear per line.
    char line[MSG_LINE_LENGTH + 1];
    memset(line, 0, sizeof(line));
    while (!File_eof(file)) {
        File_ReadString(line, MSG_LINE_LENGTH, file);
        line[MSG_LINE_LENGTH] = '\0';  // a host that filled every byte still leaves us a string
        size_t used = strlen(line);  // add_line only ever writes terminators, within these
        add_line(line);
        memset(line, 0, used);
    }
    File_Close(file);
    return 1;
}

const char* GetMessage(const char* name) {
    if (name == nullptr) return kNameInvalid;
    const unsigned key = name_key(name);
    for (int i = 0; i < num_messages; ++i)
        if (name_keys[i] == key && strcmp(message_list[i]->name, name) == 0) return message_list[i]->message;
    return kNotFound;
}
