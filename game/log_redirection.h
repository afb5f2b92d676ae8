#pragma once
// --log-file: standard output and standard error both go to one file.

// False when the file cannot take the streams (the message is printed).
bool redirect_log_to_file(const char* path);
