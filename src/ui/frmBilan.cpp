#include "ui/frmBilan.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <tuple>
#include <array>
#include <string>
#include <vector>

#include "ui/CadreDialogue.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/LettresAcces.h"
#include "ui/logique/PlacementFenetre.h"

namespace morvalis {

namespace {

QString LigneAffichee(const LigneBilan& ligne) {
  return (ligne.nombre ? NombreAffiche(*ligne.nombre) : QString()) + DepuisUtf8(ligne.suite);
}

// The box's captions with their access letters.
std::vector<std::string> LibellesBoutons() {
  return AvecLettresAcces(std::array{kLibelleOK, kLibelleVoirJournal});
}

// The box's own margins and frame, both sides together.
constexpr int kBordsBoite = 48;

// The widest a line of the box may be: its screen's work area less the margins.
int LargeurCheminsMax() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const int zone = ecran != nullptr ? ecran->availableGeometry().width() : 800;
  return zone - 2 * kMargeEcran - kBordsBoite;
}

}  // namespace

QString LigneBilanAffichee(std::string_view ligne) { return LigneAffichee(LireLigneBilan(ligne)); }

frmBilan::frmBilan(const BilanAvecFichiers& bilan, QWidget* parent)
    : QDialog(parent),
      lblBilan(Nommer(new QLabel(this), "lblBilan")),
      lblCible(Nommer(new QLabel(this), "lblCible")),
      lblJournal(Nommer(new QLabel(this), "lblJournal")),
      cmdOK(Nommer(new QPushButton(DepuisUtf8(LibellesBoutons()[0]), this), "cmdOK")),
      cmdVoirJournal(
          Nommer(new QPushButton(DepuisUtf8(LibellesBoutons()[1]), this), "cmdVoirJournal")) {
  const ContenuBilan contenu = ContenuDuBilan(bilan);
  setObjectName(QStringLiteral("frmBilan"));
  setWindowTitle(DepuisUtf8(contenu.titre));
  setWindowIcon(IconeProgramme());
  QStringList lignes;
  for (const LigneBilan& ligne : contenu.lignes) lignes << LigneAffichee(ligne);
  lblBilan->setText(lignes.join(u'\n'));
  // A long path is shortened in its middle so that the box stays on the screen; the whole path
  // is in the tooltip.
  const int largeur = LargeurCheminsMax();
  for (const auto& [libelle, texte, nom] :
       {std::tuple{lblCible, contenu.cible, bilan.nomCible},
        std::tuple{lblJournal, contenu.journal, bilan.nomJournal}}) {
    const QString avant = DepuisUtf8(texte.substr(0, texte.size() - nom.size()));
    libelle->setText(avant + CheminAffiche(nom, fontMetrics(),
                                           largeur - fontMetrics().horizontalAdvance(avant)));
    libelle->setToolTip(DepuisUtf8(texte));
  }
  for (QLabel* libelle : {lblBilan, lblCible, lblJournal}) {
    libelle->setTextFormat(Qt::PlainText);
    libelle->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  cmdOK->setDefault(true);
  ElargirBouton(*cmdOK);
  ElargirBouton(*cmdVoirJournal);
  auto* boutons = new QDialogButtonBox(this);
  boutons->addButton(cmdVoirJournal, QDialogButtonBox::ActionRole);
  boutons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdVoirJournal, &QPushButton::clicked, this, [this] {
    journalDemande_ = true;
    accept();
  });

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(lblBilan);
  colonne->addSpacing(fontMetrics().height() / 2);
  colonne->addWidget(lblCible);
  colonne->addWidget(lblJournal);
  colonne->addWidget(boutons);
  // The box takes the size of its texts, at any scale: no line is ever wrapped or cut.
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  PlacerALaMontre(*this, {});
}

bool AfficherBilan(QWidget* parent, const BilanAvecFichiers& bilan) {
  frmBilan boite(bilan, parent);
  boite.exec();
  return boite.JournalDemande();
}

}  // namespace morvalis
