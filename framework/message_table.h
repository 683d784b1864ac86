// The module's localised texts: up to 256 named messages read from a message file.
// Texts stay byte for byte as read; they are data, never printf formats.
#pragma once

const int MAX_MESSAGES = 256;
const int MSG_LINE_LENGTH = 1024;  // the line buffer holds this many characters and a terminator

struct tScriptMessage {
    char* name;
    char* message;
};

extern tScriptMessage* message_list[MAX_MESSAGES];
extern int num_messages;

// Sets every entry to null and the count to 0; frees nothing.
void InitMessageList();
// Frees every filled entry (name, text, record) and empties the table.
void ClearMessageList();
// Appends a heap copy of the pair: 1, or 0 when the table is full or memory runs out
// (then nothing of the pair is kept).
int AddMessageToList(const char* name, const char* msg);
void RemoveTrailingWhitespace(char* s);
char* SkipInitialWhitespace(char* s);
// 0 when the file cannot be opened (the table is untouched), else 1.
int ReadMessageFile(const char* filename);
// The first message with exactly this name; fixed fallback texts otherwise.
const char* GetMessage(const char* name);
