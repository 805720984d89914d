#pragma once
// Work of the window's that may take seconds, such as reading a photo, run on a thread of its
// own while the window's thread goes on handling its events: the window repaints, and its close
// button is answered.

#include <functional>
#include <stop_token>

// Runs `work` on a new thread and handles this thread's events until it has ended. `work` must
// not throw (a throw ends the program rather than cross the thread's edge): its outcome goes
// into data the caller reads afterwards. Its token asks it to stop once `wanted`, asked on this
// thread while it runs, says false (say the window was closed), or when the application quits
// meanwhile: then the events stop being handled and this waits for `work` to end.
void RunWhileHandlingEvents(const std::function<void(std::stop_token)>& work,
                            const std::function<bool()>& wanted);
