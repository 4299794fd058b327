#pragma once

#include <QString>
#include <QStringList>

// What a host editor's plug-in hands over in its XML file: the host, the
// folders, the plug-in type and the pictures to open.
struct SInterchangeFile {
    QString sourceApplication;
    QString importPath;
    QString exportPath;
    QString sourcePath;
    QString pluginType;
    QString exportImage;
    int imageCount = 30;
    QStringList pictures;
    // Empty when the whole file was read; else what went wrong (the values
    // read before the fault are kept).
    QString error;
};

// Reads the file; the content is untrusted: no entities of a document type
// are expanded, and files, texts and picture counts are bounded.
SInterchangeFile ReadInterchangeFile(QString const& path);

// How a message from outside is read: what it names and the paths to open.
struct SReceivedMessage {
    enum EKind { None, Project, Interchange, Picture, PictureList };
    EKind kind = None;
    // The message without the option prefix (as logged).
    QString text;
    // The project, interchange file or picture; the pictures of a list.
    QStringList paths;
    // The message carried the "-rawdevelopment " option.
    bool rawDevelopment = false;
    // Position of the matching picture suffix (0 and 1 are a plug-in's formats), or -1.
    int suffixIndex = -1;
};

SReceivedMessage ParseReceivedMessage(QString message);
