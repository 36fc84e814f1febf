#pragma once
// What the operating system offers the game beyond the window: the Java
// environment of the calling thread on Android (for calls into the host
// activity) and opening a web address with the system's browser or store app.
#include <string>

namespace lp::device {

// The calling thread's JNIEnv on Android; nullptr elsewhere.
void* AndroidJniEnv();

// Hands `url` to the system; false (and the reason in `error`) when it cannot.
bool OpenUrl(const std::string& url, std::string* error);

}  // namespace lp::device
