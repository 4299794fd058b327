// The timeline dock: one entry per undo restore point, oldest on the left,
// each with its thumbnail, its note and buttons to load, annotate or delete it.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QString>
#include <QVector>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QWidget;

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRTimelineDockWidget() override;

    // Appends the entry of restore point `index` with a thumbnail from an
    // RGB48 picture of width x height; selects it and scrolls to it.
    void AddItem(unsigned short* rgb48, int width, int height, int index, QString text, bool updateTitle);
    // Deletes restore point i with its folder and renumbers the later points.
    void DeleteItem(int i);
    // Empties the dock unless the keep flag is set; always clears the flag.
    void Reset();
    void SetTitle();
    int GetEntryAmount() const { return int(m_vGroupBoxes.size()); }
    // Size of every file of the points' folders in GB; -1 byte when empty.
    double GetUsedHDDMemoryInGB() const;
    int GetAutoDeleteAmount(int max, double minFreeGB) const;
    void AutoDeleteCheck(int max, double minFreeGB, int amount);
    QString GetTooltipString(int index, QString text) const;
    void SetAllTooltips();
    void SetAllUnselected();
    void SetSelectedByIndex(int i);
    void SetDefaultSizing(bool adjust);

    // A note as an entry's caption: more than 27 characters are cut to 24 and "...".
    static QString CaptionOf(const QString& note);
    // The user folder the restore points live in, with a trailing "/".
    static QString UserFolder();
    // Free GB of the volume holding the user folder; -1 when unknown.
    static double FreeDiskSpaceGB();
    // A restore point's folder name: "temp" followed by digits and nothing else.
    static bool IsRestorePointName(const QString& name);

    QString m_strTitle;
    int m_iLastIndex = -1;
    bool m_bKeepEntries = false;
    QHBoxLayout* m_pEntryLayout = nullptr;
    QWidget* m_pEntryWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVector<HDRExposureLabel*> m_vLabels;
    QVector<QString> m_vTexts;
    QVector<QPushButton*> m_vLoadButtons;
    QVector<QPushButton*> m_vNoteButtons;
    QVector<QPushButton*> m_vDeleteButtons;
    QVector<QGroupBox*> m_vGroupBoxes;
    QVector<QString> m_vTooltips;

signals:
    void SigClosed();

public slots:
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RemoveEntryWidgets(int i);
};
