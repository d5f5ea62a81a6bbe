#pragma once

#include <QString>

namespace cromadix
{

// Shows a folder to the player. The window holds one so that tests can record the calls.
class FolderOpener
{
public:
    virtual ~FolderOpener() = default;
    virtual void openFolder(const QString &path) = 0;
};

// Hands the folder to the desktop's file manager as a local file URL. No shell is involved;
// the path is not checked first and the outcome is not reported.
class DesktopFolderOpener final : public FolderOpener
{
public:
    void openFolder(const QString &path) override;
};

} // namespace cromadix
