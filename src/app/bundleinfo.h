// Where the program's own files and the user's files lie. The program runs
// from a bundle folder: <bundle>/bin/zarn-orvella beside settings/, images/,
// textures/ and translations/.
#pragma once

#include <QString>

namespace BundleInfo
{
// The executable folder's parent.
QString BundleFolder();
// Shown and identifying names of this installation, from "settings/bundle.ini"
// in the bundle (keys "CFBundleDisplayName" and "CFBundleIdentifier"), with
// built-in defaults for a bundle that carries no such file.
QString DisplayName();
QString Identifier();
// The base address of the maker's file server for the online texts, key
// "DownloadServer" of "settings/bundle.ini"; empty (nothing is fetched) unless
// the installation sets it.
QString DownloadServer();
// `text` with every "CODE_HOMEPAGEURL" (in any letter case) replaced by the
// home-page address, when the installation is online (it sets a download
// server); otherwise each paragraph holding the token is left out, so no page
// shows a link that leads nowhere.
QString WithHomepage(QString text, const QString& homepage);
// "Zarn Orvella 2" in the home folder, ending in "/".
QString UserFolder();
// "Orvella Series" in the home folder, shared by the sibling programs, ending in "/".
QString SiblingFolder();
} // namespace BundleInfo
