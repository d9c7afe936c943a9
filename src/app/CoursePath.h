#pragma once

#include <QString>

struct Session;

// The program folder as every course path needs it: never ending in a separator, so that
// AppPath followed by "\Courses\..." names a file inside it. A drive root such as "D:\" becomes
// "D:", the root folder "/" becomes "".
QString appPathFrom(const QString& programFolder);

// Sets Session::AppPath from the folder that holds the running program.
void GetAppPath(Session& session);
