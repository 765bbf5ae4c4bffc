#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small borderless window shown while a report is assembled: a picture and a caption. The
// caller creates it, shows it, does its work and destroys it.
class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);

    QLabel* Label = nullptr;
    QProgressBar* Progresso = nullptr;

    // Shows the window centred on the screen and lets it paint before the work begins.
    void mostrar(const QString& legenda);

protected:
    void showEvent(QShowEvent* e) override;
};
