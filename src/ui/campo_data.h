#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as "dd/mm/yyyy" that may also be left empty, which a date editor cannot be.
class CampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* pai = nullptr);

    // Nothing typed: only the mask's separators are left.
    bool vazio() const;
    // The typed date; invalid when empty or no date ("31/02/2017").
    QDate data() const;
    void setData(const QDate& d);
};
