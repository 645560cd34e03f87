#include "ui/frmAPropos.h"

#include <QGridLayout>
#include <filesystem>

#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

const std::string kCleSysInfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kValeurSysInfo = "PATH";
const std::string kCleDossierSysInfo = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kValeurDossierSysInfo = "MSINFO";
const std::string kFichierSysInfo = "\\MSINFO32.EXE";
constexpr TexteAnsi kSysInfoIndisponible{"System Information Is Unavailable At This Time"};

QString Titre() { return QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size()); }

QString TexteVersion() {
  return QStringLiteral("Version %1.%2.%3")
      .arg(kVersionMajeure)
      .arg(kVersionMineure)
      .arg(kVersionRevision);
}

}  // namespace

frmAPropos::frmAPropos(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent)
    : QDialog(parent),
      picIcon(Nommer(new QLabel(this), "picIcon")),
      lblTitle(Nommer(new QLabel(Titre(), this), "lblTitle")),
      lblVersion(Nommer(new QLabel(TexteVersion(), this), "lblVersion")),
      lblDescription(Nommer(
          new QLabel(QStringLiteral("Utilitaire de conversion de fichiers de points TQ27"), this),
          "lblDescription")),
      Line1(Nommer(new QFrame(this), "Line1")),
      lblDisclaimer(Nommer(new QLabel(QStringLiteral("Cette application est fournie \"en l'état\", "
                                                     "sans aucune garantie, ni explicite, ni "
                                                     "implicite"),
                                      this),
                           "lblDisclaimer")),
      cmdOK(Nommer(new QPushButton(QStringLiteral("OK"), this), "cmdOK")),
      cmdSysInfo(Nommer(new QPushButton(QStringLiteral("&System Info..."), this), "cmdSysInfo")),
      boite_(etat.services.boite),
      registre_(services.registre),
      lanceur_(services.lanceur) {
  setObjectName(QStringLiteral("frmAPropos"));
  PreparerCadreDialogue(*this, QStringLiteral("A propos de ") + Titre(), QSize(382, 237));
  picIcon->setPixmap(IconeProgramme().pixmap(32, 32));
  picIcon->setFixedSize(32, 32);
  QFont grand = lblTitle->font();
  grand.setPointSizeF(grand.pointSizeF() * 1.6);
  grand.setBold(true);
  lblTitle->setFont(grand);
  lblDescription->setWordWrap(true);
  lblDisclaimer->setWordWrap(true);
  // Sunken, a horizontal frame is the grey line over a white one.
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  // OK is both the default and the cancel button: Enter and Escape close the box.
  cmdOK->setDefault(true);
  ElargirBouton(*cmdOK);
  ElargirBouton(*cmdSysInfo);

  auto* grille = new QGridLayout(this);
  grille->addWidget(picIcon, 0, 0, Qt::AlignTop);
  grille->addWidget(lblTitle, 0, 1, 1, 2);
  grille->addWidget(lblVersion, 1, 1, 1, 2);
  grille->addWidget(lblDescription, 2, 1, 1, 2);
  grille->setRowStretch(3, 1);
  grille->addWidget(Line1, 4, 0, 1, 3);
  grille->addWidget(lblDisclaimer, 5, 0, 2, 2, Qt::AlignTop);
  grille->addWidget(cmdOK, 5, 2);
  grille->addWidget(cmdSysInfo, 6, 2);
  grille->setColumnStretch(1, 1);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAPropos::StartSysInfo);
  // However it closes, by OK, Escape or the close box, the box is unloaded.
  connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

bool frmAPropos::TrouverSysInfo(std::string& chemin) {
  if (GetKeyValue(registre_, kHkeyLocalMachine, kCleSysInfo, kValeurSysInfo, chemin)) return true;
  std::string dossier;
  if (!GetKeyValue(registre_, kHkeyLocalMachine, kCleDossierSysInfo, kValeurDossierSysInfo,
                   dossier))
    return false;
  chemin = dossier + kFichierSysInfo;
  std::error_code erreur;
  return std::filesystem::exists(chemin, erreur);
}

void frmAPropos::StartSysInfo() {
  std::string chemin;
  if (TrouverSysInfo(chemin) && lanceur_.Demarrer(chemin)) return;
  boite_.Afficher(kSysInfoIndisponible, kTitreProgramme, false);
}

}  // namespace morvalis
