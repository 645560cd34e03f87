#include "ui/frmOptionsConversion.h"

#include "ui/CadreDialogue.h"
#include "ui/SuiviFenetre.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

constexpr int kColonneBoutons = 2;

}  // namespace

frmOptionsConversion::frmOptionsConversion(EtatGlobal& etat, const ServicesFenetre& services,
                                           const QString& titre, QSize taille, QWidget* parent)
    : QWidget(parent),
      btnConvertir(Nommer(new QPushButton(QStringLiteral("Convertir"), this), "btnConvertir")),
      btnAbandonner(Nommer(new QPushButton(QStringLiteral("Abandonner"), this), "btnAbandonner")),
      lblTheme(
          Nommer(new QLabel(QStringLiteral("Thème pour Points de situation:"), this), "lblTheme")),
      lstTheme(Nommer(new QComboBox(this), "lstTheme")),
      etat_(etat),
      services_(services),
      grille_(new QGridLayout(this)),
      dernierDansOrdre_(btnAbandonner) {
  PreparerCadreDialogue(*this, titre, taille);
  // The close box unloads the dialog: the next showing starts from its defaults again.
  setAttribute(Qt::WA_DeleteOnClose);
  ElargirBouton(*btnConvertir);
  ElargirBouton(*btnAbandonner);
  grille_->addWidget(btnConvertir, 0, kColonneBoutons);
  grille_->addWidget(btnAbandonner, 1, kColonneBoutons);
  grille_->setColumnStretch(1, 1);
  setTabOrder(btnConvertir, btnAbandonner);
  btnConvertir->setFocus();
  connect(btnConvertir, &QPushButton::clicked, this, &frmOptionsConversion::btnConvertir_Click);
  connect(btnAbandonner, &QPushButton::clicked, this, &frmOptionsConversion::btnAbandonner_Click);
}

void frmOptionsConversion::AjouterLigne(QLabel* libelle, QComboBox* liste,
                                        std::span<const ChoixListe> choix,
                                        std::function<void(std::int32_t)> choisir) {
  grille_->addWidget(libelle, lignes_, 0);
  grille_->addWidget(liste, lignes_, 1);
  ++lignes_;
  setTabOrder(dernierDansOrdre_, liste);
  dernierDansOrdre_ = liste;
  connect(liste, &QComboBox::currentIndexChanged, this, [liste, choix, choisir] {
    for (const ChoixListe& c : choix)
      if (liste->currentText() == QLatin1String(c.texte)) choisir(c.code);
  });
  choisir(choix.front().code);
  for (const ChoixListe& c : choix) liste->addItem(QLatin1String(c.texte));
  liste->setCurrentIndex(0);
}

void frmOptionsConversion::AjouterLigneTheme() {
  static constexpr ChoixListe kThemes[] = {{"CS", 2}, {"OD", 3}};
  AjouterLigne(lblTheme, lstTheme, kThemes, [this](std::int32_t code) { ThemeSituation = code; });
}

void frmOptionsConversion::ExecuterConversion(
    GenreFormat source, const std::function<ResultatConversion(EtatGlobal&)>& conversion) {
  ExecuterAvecSuivi(etat_, parentWidget(), services_, {source, false},
                    [&] { return conversion(etat_); });
}

void frmOptionsConversion::btnConvertir_Click() {
  hide();
  Convertir();
}

void frmOptionsConversion::btnAbandonner_Click() { hide(); }

}  // namespace morvalis
