// Plays the pictures of the series one after another.
#pragma once

#include <QDialog>

class CSequencePlayer : public QDialog
{
public:
    explicit CSequencePlayer(QWidget* parent);
};
