// Several alternative controls at one place of a panel: the capsule shows one
// of them, or an empty transparent page of the same size, and enables exactly
// the selected one, so a panel switches tool modes without its layout jumping.
#pragma once

#include "GUI_Slider.h"
#include "logcategories.h"

#include <QPushButton>
#include <QStackedWidget>

#include <iostream>
#include <vector>

namespace GUI
{
template <typename T> class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* pParent) : QStackedWidget(pParent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // The object's index; -1 for none. The first object gives the capsule its geometry.
    int AddObject(T* pObject)
    {
        if (!pObject)
            return -1;
        int index = IndexOf(pObject);
        if (index == -1) {
            if (count() == 0)
                AddPlaceholder(pObject);
            if (!pObject->parentWidget())
                pObject->setParent(this); // never shown as a window of its own
            m_Objects.push_back(pObject);
            pObject->setVisible(true);
            addWidget(pObject);
            index = static_cast<int>(m_Objects.size()) - 1;
        }
        return index;
    }

    T* GetObject(int iIndex) const
    {
        if (!IsIndexValid(iIndex)) {
            zoWarning(lcWidgets).noquote().nospace() << "GUI::CHideCapsuleBase::GetObject() -> Index out of range!";
            return nullptr;
        }
        return m_Objects[iIndex];
    }

    // An invalid index (-1 too) shows the empty page and disables every object.
    void SelectObject(int iIndex)
    {
        for (int i = 0; i < static_cast<int>(m_Objects.size()); ++i)
            if (IsObjectActive(i) != (i == iIndex))
                ActivateObject(i, i == iIndex);
        const int page = IsIndexValid(iIndex) ? iIndex + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

    virtual void ActivateObject(int iIndex, bool bActive) = 0;
    virtual bool IsObjectActive(int iIndex) const = 0;

protected:
    bool IsIndexValid(int iIndex) const { return Helper::MathIsIndexValid(iIndex, static_cast<int>(m_Objects.size())); }

    std::vector<T*> m_Objects;

private:
    int IndexOf(T* pObject) const
    {
        for (size_t i = 0; i < m_Objects.size(); ++i)
            if (m_Objects[i] == pObject)
                return static_cast<int>(i);
        return -1;
    }

    void AddPlaceholder(QWidget* pObject)
    {
        setSizePolicy(pObject->sizePolicy());
        setMinimumSize(pObject->minimumSize());
        setMaximumSize(pObject->maximumSize());
        auto* empty = new QWidget(this);
        empty->setAttribute(Qt::WA_NoSystemBackground);
        empty->setAttribute(Qt::WA_TranslucentBackground);
        empty->setSizePolicy(pObject->sizePolicy());
        empty->setMinimumSize(pObject->minimumSize());
        empty->setMaximumSize(pObject->maximumSize());
        empty->setVisible(true);
        addWidget(empty);
    }
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
    Q_OBJECT
public:
    explicit CSliderHideCapsule(QWidget* pParent) : CHideCapsuleBase<CSlider>(pParent) {}

    void ActivateObject(int iIndex, bool bActive) override;
    bool IsObjectActive(int iIndex) const override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget* pParent) : CHideCapsuleBase<QPushButton>(pParent) {}

    void ActivateObject(int iIndex, bool bActive) override;
    bool IsObjectActive(int iIndex) const override;
};
} // namespace GUI
