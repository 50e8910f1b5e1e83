"""The words of the misspelling list: correct spelling first, then the misspellings learners make of it.

THREE holds words with at least two misspellings (entries of three words), TWO words with one or more
(entries of two words; a second misspelling serves a later entry of the same word), NAMES capitalised words.
make_misspellings.py arranges them into the reference copy and the copies of the games.
"""

THREE = """
abbreviate abreviate abbreviat
abundance abundence abbundance
academic acadamic accademic
academy acadamy accademy
acceptable acceptible aceptable
accessible accessable acessible
accidentally accidentaly accidently
acclaim aclaim acclame
accompany acompany accompeny
accomplish acomplish acomplesh
accumulate acumulate accumalate
accurate acurate accurite
achieve acheive achive
acknowledge acknowlege aknowledge
acquaintance acquaintence aquaintance
acquire aquire acquier
acquit aquit acquitt
across accross acros
actually actualy acually
address adress addres
adolescent adolescant adolesent
advertisement advertisment advertisemant
aggressive agressive aggresive
almost allmost amost
already allready alredy
although altough allthough
amateur amature amatuer
amount ammount amout
analysis analisis analysys
anniversary aniversary anniversery
annual anual annuall
anonymous anonimous annonymous
apartment appartment apartmant
apology apollogy appology
apparent apparant aparent
appearance appearence apearance
appreciate apreciate appreciat
approach aproach approch
appropriate apropriate appropriat
approximate aproximate approximite
argument arguement argumant
arrangement arangement arrangment
assassination assasination assassinaton
athlete athelete athleet
attendance attendence atendance
audience audiance audiense
autumn autum autunm
auxiliary auxillary auxilary
awkward akward awkard
bachelor batchelor bachelour
balloon baloon ballon
bargain bargin bargian
basically basicly basicaly
beautiful beatiful beautifull
because becuase becouse
beginning begining beggining
believe beleive belive
benefit benifit benafit
bicycle bycicle bicycel
biscuit biscit bisquit
boundary boundry boundery
brilliant briliant brillient
broccoli brocolli brocoli
bureaucracy beaurocracy burocracy
business buisness bussiness
calendar calender calander
camouflage camoflage camoflague
catastrophe catastrophy catastraphe
category catagory categery
cemetery cemetary cematery
certain certian sertain
challenge chalenge challange
changeable changable chaingeable
character charachter caracter
chocolate choclate chocolat
choose chooze choos
cigarette cigarete cigarrette
coincidence coincidance coinsidence
colleague collegue colleage
colonel colonnel colonal
column colum collumn
commitment commitmment committment
committee commitee comittee
comparison comparision comparisson
competition competiton compitition
completely completly compleatly
concede consede concead
conscience concience consience
conscious concious consious
consensus concensus consencus
convenient convienient convenent
criticism criticsm critisism
curiosity curiousity curiousty
cupboard cubbard cupbord
definitely definately definitly
delicious delicous dellicious
describe discribe descibe
description discription descripton
desperate desparate desprate
develop develope devellop
difference differance diffrence
different diffrent diferent
dilemma dilemna dilema
disappear dissapear disapear
disappoint dissapoint disapoint
disastrous disasterous disastrus
discipline disipline disciplin
dumbbell dumbell dumbel
ecstasy ecstacy exstasy
efficient efficent eficient
eighth eigth eightth
embarrass embarass embaress
encyclopedia encylopedia encyclopidia
enormous enormus enourmous
environment enviroment envirnoment
equipment equiptment equipmant
especially especialy expecially
exaggerate exagerate exaggarate
excellent excelent exellent
exercise excercise exersise
exhaust exaust exhuast
exhilarate exhilerate exilarate
existence existance existense
experience experiance expirience
explanation explaination explenation
extremely extremly extreemly
familiar familar famillar
fascinate facinate fasinate
fluorescent florescent flourescent
foreign foriegn foreing
foresee forsee foresea
forty fourty fortey
forward foward forwerd
friend freind frend
furniture furnature furnitur
gauge guage gaige
generous generouse generus
government goverment govermant
grammar grammer gramar
grateful greatful gratefull
guarantee garantee guarentee
guard gaurd guaard
guidance guidence guidanse
gymnasium gymnaisum gimnasium
handkerchief hankerchief handkerchef
happened happend hapened
harass harrass haras
height heighth hieght
hierarchy heirarchy hierachy
humorous humerous humourus
hygiene hygeine hygene
hypocrisy hypocracy hipocrisy
ignorance ignorence ignoranse
imaginary imaginery immaginary
immediately immediatly imediately
incidentally incidently incidentaly
independent independant indipendent
indispensable indispensible indespensable
inoculate innoculate inocculate
intelligence inteligence intelligance
interesting intresting interresting
interrupt interupt interrup
irrelevant irrelevent irelevant
irresistible irresistable iresistible
island iland ailand
itinerary itinery itinerery
jealous jelous jealouse
jewellery jewelery jewlery
knowledge knowlege nowledge
laboratory labratory laboratary
language langauge languege
library libary librery
likelihood likelyhood liklihood
literature literture litterature
lonely lonley lonly
maintenance maintainance maintenence
marriage marrige marraige
mathematics mathmatics mathematiks
medicine medecine medicin
medieval medeival midieval
memento momento memmento
millennium millenium milennium
miniature miniture minature
minuscule miniscule minuscle
mischievous mischievious mischevous
misspell mispell misspel
mortgage morgage mortage
mosquito mosquitoe moskito
necessary neccessary necesary
neighbour nieghbour neihbour
nervous nervouse nervus
niece neice neise
noticeable noticable noticible
nuisance nusance nuisence
occasion occassion ocasion
occasionally occasionaly ocasionally
occurred occured ocurred
occurrence occurence occurance
omission omision ommission
opportunity oppurtunity oportunity
opposite oposite opposit
ordinary ordinery ordinairy
original origional orignal
paid payd paied
pamphlet pamflet phamplet
parallel paralel parrallel
parliament parliment parlament
particular perticular particuler
pastime pasttime pastimme
peculiar peculier pecular
perceive percieve perseive
performance performence preformance
permanent permanant permenant
perseverance perseverence persaverance
persistent persistant persistint
personnel personel personell
persuade persaude pursuade
phenomenon phenomonon phenominon
physical phisical physicle
pigeon pidgeon pigon
playwright playwrite playright
pneumonia neumonia pnuemonia
possession posession possesion
possible possable posible
potato potatoe pottato
precede preceed presede
preferred prefered preffered
prejudice predjudice prejudise
presence presance prescence
privilege privelege priviledge
probably probly probabley
procedure proceedure procedur
professor proffesor profesor
pronunciation pronounciation pronunsiation
psychology psycology phsychology
publicly publically publicaly
pursue persue pursew
questionnaire questionaire questionnair
queue quew queu
receipt reciept recipt
receive recieve receeve
recommend recomend reccommend
reference referance refrence
referred refered reffered
relevant relevent revelant
remember rember remembor
repetition repitition repetiton
resistance resistence resistanse
restaurant restaraunt restaurent
rhyme ryhme rhym
rhythm rythm rhythem
sacrilegious sacreligious sacrilegous
schedule schedual shedule
science sciense sience
scissors sissors scisors
secretary secratary secretery
separate seperate separete
sergeant sargent sergent
siege seige sieje
similar similiar simular
sincerely sincerly sincerelly
sovereign soverign sovereing
speech speach speeche
strength strenght strenth
subtle suttle subtel
succeed succede suceed
successful succesful successfull
supersede supercede supersed
surprise suprise surprize
synonym synonim sinonym
temperature temprature temperture
temporary temporery tempory
tendency tendancy tendensy
thorough thourough thurough
threshold threshhold treshold
tomorrow tommorow tomorow
tongue tounge tonge
tragedy tradgedy tragidy
truly truely trully
twelfth twelth twelvth
unnecessary unneccessary unecessary
until untill untl
usually usualy usally
vacuum vaccum vacume
vegetable vegtable vegetible
vehicle vehical veicle
vicious viscious vicous
weird wierd weerd
whether wheather whther
wherever whereever wereever
withhold withold witthold
writing writting writeing
accommodation acommodation accomodation
achievement acheivement achievment
acquisition aquisition acquisiton
adequate adequite adaquate
adjacent ajacent adjasent
admission admision addmission
adversary adversery advesary
aerial aireal aeriel
afraid afriad afrade
aggravate agravate aggrevate
alcohol alchohol alcohal
allegiance allegience alegiance
alliance aliance allience
amendment ammendment amendmant
ancestor ancester ansestor
ancient anceint anchient
answer anser answere
anxious anxiuos ancious
apparatus aparatus apparatis
appetite appetit apetite
applause aplause applaus
arctic artic arktic
ascend assend acsend
assistance assistence asistance
association assosiation asociation
atmosphere atmosfere atmospere
attach attatch atach
attitude attidude atittude
available availible avaliable
awful awfull aweful
bankruptcy bankrupcy bankruptsy
barbecue barbeque barbicue
battalion batallion battallion
beggar begger beggor
beige biege baige
belief beleif beleaf
beneficial benificial benefical
bouquet boquet bouqet
boulevard boulavard bulevard
buoyant bouyant boyant
calculator calculater calculeter
campaign campain campaing
candidate canidate candidat
career carreer carear
careful carefull carful
caterpillar catterpillar caterpiller
ceiling cieling celing
celebrate celabrate celebrait
century centurey centery
chameleon chamelion camelion
champagne champane shampagne
chief cheif chiefe
circuit circut circiut
clothes clotes clothse
collapse colapse collaps
colossal collosal colosal
comfortable comfortible confortable
commission comission commision
community comunity communitty
compatible compatable compatibel
competent competant compitent
condemn condem condemm
congratulate congradulate congratulat
connoisseur connoiseur conoisseur
consistent consistant consistint
continuous continous continuos
controversy contraversy controversey
correspondence correspondance corespondence
courageous couragous corageous
courteous curteous courtious
cylinder cilinder cylindar
daughter daugther dauhgter
deceive decieve deseive
defendant defendent defendint
deficient deficeint defficient
deteriorate deteriate detoriate
dictionary dictionery dictionairy
disciple disiple dicsiple
dissatisfied disatisfied dissatisfyed
drunkenness drunkeness drunkness
eccentric eccentrick ecentric
eligible elegible eligable
embarrassment embarassment embarrasment
eminent eminant emminent
emperor emporer emperer
endeavour endevour endeavur
entrepreneur entrepeneur entreprenur
exceed excede exseed
excitement excitment exitement
exhibition exibition exhibtion
fiery firey fierey
finally finaly finnally
financial financal finantial
fluent fluant fluint
forcibly forceably forcably
fortunately fortunatly fortunetly
fourth fourht fourthe
frequently frequantly frequentley
gorgeous gorgous gorgeus
graffiti grafitti graffitti
grievous grievious greivous
guardian gaurdian guardien
harassment harrassment harasment
hideous hidious hidous
horrible horible horribel
hurricane huricane hurricain
hypocrite hipocrite hypocrit
idiosyncrasy idiosyncracy idiosincrasy
illiterate iliterate illitterate
imitate immitate imatate
incredible incredable incredibel
innocent inocent innocant
instead insted instaed
intelligent inteligent intelligant
intercede intersede interceed
interference interferance interferrence
interpret interpert interprate
knowledgeable knowledgable knowlegeable
label lable labell
laughter laughtor lafter
lieutenant leutenant lieutenent
liaison liason liasion
loneliness lonliness lonelyness
magnificent magnificant magnifisent
manageable managable manageble
mediocre mediocer medeocre
miscellaneous miscellanious miscelaneous
mysterious misterious mysterius
naturally naturaly naturelly
negotiate negociate negotiat
nineteen ninteen ninetean
ninety ninty ninetey
obedience obediance obedeince
obsession obsesion obssession
occupation ocupation occupasion
occur occurr ocur
official oficial offical
omitted omited ommitted
optimistic optimistick optamistic
orchestra orkestra orchesrta
outrageous outragous outrageus
pageant pagent pagant
paraphernalia parafernalia paraphenalia
pavilion pavillion pavilon
perennial perrenial perenial
permissible permissable permisible
perpendicular perpindicular perpendiculer
perspiration prespiration perspration
pharaoh pharoah pharao
picnicking picnicing picniking
pilgrimage pilgramage pilgrimmage
pleasant plesant pleasent
politician politican politition
portrayal portrayl potrayal
practically practicaly practicly
prairie prarie prairy
precious presious precius
prescription perscription prescripton
prevalent prevelant prevalant
primitive primative primitiv
principal principel prinsipal
prisoner prisonner prisner
propaganda propoganda propagenda
quarrel quarel quarell
quarter quater quartre
receiver reciever recever
recognize reconize recongize
relief releif relieff
reminisce reminice reminise
renaissance renaisance rennaissance
rhetoric retoric rhetorick
ridiculous rediculous ridiculus
sandwich sandwitch sanwich
satellite sattelite satelite
scenery scenary scenry
scholar scholer skolar
scientific scientifc sceintific
secondary secondery secundary
seize sieze seaze
sentence sentance sentense
sheriff sherrif sherif
silhouette silouette silhoutte
sincere sincear sinsere
souvenir souvenier suvenir
spaghetti spagetti spaghettie
specifically specificaly specifficaly
sponsor sponser sponsur
stomach stomache stomac
straight straigt staight
stubbornness stubborness stubbornes
substantial substancial substantual
sufficient sufficent suficient
supposedly supposidly supposedely
surgeon surgen sergeon
susceptible susceptable suseptible
symmetry symetry symmetrie
sympathy sympethy simpathy
technique tecnique techneque
temperamental tempermental temperamentle
therefore therfore therefour
though thogh thouhg
thought thougth thougt
through throught throuhg
tournament tournamant tornament
transferred transfered transferd
tyranny tyrany tirany
unanimous unanimus unanamous
unfortunately unfortunatly unfortunetly
unusual unusal unusuall
vacancy vacency vacansy
vengeance vengence vengance
villain villian villan
visible visable visibel
warrant warrent warant
wholly wholy wholey
wisdom wisdome wisdum
wonderful wonderfull wonderfel
yacht yatch yaht
yesterday yesturday yestarday
zealous zelous zealus
"""

TWO = """
ability abilty abillity
able abel
about abaut abowt
above abuv abov
abroad abrord abrod
absolute absolut absolutte
absorb absorbe absorbb
absurd absird
accent acsent accsent
accept acept axept
access acess
accident acident accidant
account acount acownt
accuse acuse accuze
ache aik aiche
acid asid
acre aker
action acion aktion
active activ aktive
activity activty activitty
actor acter aktor
adapt addapt
addition adition addishun
adjust ajust
admire admier
admit addmit
adopt addopt
adult adault adalt
advance advanse
advantage advantege advantige
adventure adventur adventchure
advertise adverties
affect afect
afford aford
afternoon afternon afternoun
again agian agen
against aginst agenst
agency agensy
agenda ajenda
aggression agression
agree agre agrea
agreement agreemant agrement
aisle aile
alarm allarm
alien allien
alive aliv
allergy alergy allergie
allow alow
alone alon
alphabet alfabet alphebet
altogether alltogether
always allways alwais
amazing amazeing amazzing
ambition ambision
ambulance ambulence ambulanse
among amoung amung
amusement amusment
analyse analise
anchor ancor
angel anjel
angry angery
animal animel
ankle ankel
announce anounce
annoy anoy
another anuther
anxiety anxeity anxity
anybody anybudy
anything anythink
anyway enyway
apparently apparantly aparently
appeal apeal
appear apear appeer
applicant aplicant
apply aply
appoint apoint
approve aprove
apricot apricott
architect arkitect architeckt
area erea
arena areena
argue argu
arithmetic arithmatic
arrest arest
arrival arival
arrive arive arrivve
arrow arow
article articel artical
artificial artifical artifishal
ashamed ashaimed
asleep asleap
aspirin asprin
assault asault
assemble asemble
assess asess
assign asign
assist asist
assume asume
assure asure
astonish astonnish
athletic athelitic
attack attak atack
attempt atempt
attend atend
attention attension atention
attic atic
attract atract
attractive atractive
author auther
automatic automatik
avenue avenew
average averege avrage
avoid avoyd
awake awaik
award awerd
aware awair
awesome awsome
baby babey
backward bakward
bacon baycon
badge badj
baggage bagage
bakery bakary
balance balence ballance
balcony balconey
ballet balett
banana bananna banan
bandage bandige
banquet banquit
barrel barel
basement basment
basket baskit
battery battary batery
battle battel
beach beatch
beard beerd
beast beest
beauty beuty beaty
become becom
bedroom bedrom
before befor befour
behave behaive
behaviour behavour behaviur
behind behinde
being beeing
belong belonge
beneath beneth
beside besid
between betwen beetween
beware beaware
beyond beyound
birthday birtday brithday
bizarre bizzare bizare
blanket blankit
bleach bleech
blossom blosom
blouse blowse
board boared
bonus bonous
border bordor
borrow borow
bottle bottel botle
bottom bottum botom
brain braine
branch bransh
bread braed
breakfast brekfast breakfest
bridge brige
brief breif
bright brite
brother bruther
brought brougth brougt
bruise bruse
bucket buckit
budget budjet
buffalo bufalo
building bilding buildin
bulletin bulliten
burglar burgler
burial burrial
bury burry
butcher bucher
butterfly buterfly
button buton
cabbage cabage
cabinet cabbinet
cafeteria cafateria
cage caje
calculate calcullate
calm cawm
camel cammel
camera camra
canal cannal
cancel cancell
candle candel
canoe canue
capable capible
captain captin captian
capture captur
caravan caravane
carbon carbun
carefully carefuly
carpenter carpinter
carriage carrige
carrot carot
carry carrey
cartoon cartoone
castle castel
casual cazual
catalogue catalouge
catch cach
cathedral cathedrel
caught caugth
cause cuase
caution causion
cavity cavaty
celery cellery
cellar celler
cement sement
central sentral
centre cetre
cereal cerial
ceremony ceremoney
certainly certanly
chair chiar
chalk chalck
champion champian
chance chanse
channel channell
chapter chaptor
charity charaty
charming charmming
chase chace
cheap chepe
cheek cheak
cheerful cheerfull
cheese cheeze
chemical chemicle
chemistry chemestry
cherry chery
chicken chiken
children childern childen
chimney chimeny
choice choise
chorus chorous
church chruch
cinema cinama
circle circel
circus sircus
citizen citizan
civil civel
claim clame
classic clasic
classroom clasroom
clean clene
clear cleer
clever clevar
client cliant
climate climat
climb clim
clinic clinick
closet closit
clothing clotheing
cloudy cloudey
coach coatch
coast coste
cocoa cocao
coconut cocunut
coffee coffe coffie
collar coller
collect colect
college collige
colour coulor
comedy commedy
comfort confort
comic comick
command comand
comment coment
commerce comerce
common commen
communicate comunicate
company compeny
compare compair
compass compas
compete compeet
complain complane
complete compleet
complex compleks
compliment complament
computer computor
concern consern
concert consert
condition condision
confess confes
confidence confidance
confuse confuze
connect conect
conquer conqure
consider concider
constant constent
contain contane
content contant
contest kontest
continent contenent
continue continu
contract contrakt
control controll
convince convinse
cookie cookee
copper coper
corner cornor
correct corect
cottage cotage
cotton coton
cough cauf
could coud
council councill
count cownt
country contry
couple cuple
courage curage
course cours
court cort
cousin cousen
cover cuver
coward cowerd
crayon crayan
crazy crazey
cream creem
create creat
creature creture
credit credet
crime crim
crisis crysis
crocodile crocodil
crowd croud
cruel crule
cruise cruize
crystal cristal
culture cultur
curious curios
curtain curtin
cushion cushin
custom costum
customer custommer
cycle sycle
daily dayly
damage damege
dance dence
danger dangor
dangerous dangerus
darkness darknes
database databse
dealt delt
debate debait
debt debte
decade decaid
deceit deciet
decent desent
decide deside
declare declair
decorate decorait
decrease decreese
defeat defete
define defin
degree degre
delay dealay
delete delite
deliver delivar
demand demmand
dentist dentest
depend depand
deposit deposet
depth depht
deserve desirve
design desine
desire desier
dessert dezert
destroy distroy
detail detale
detective detectiv
determine determin
diamond dimond
diary diarey
diet diat
difficult dificult
digital digitel
dinner dinnar
dinosaur dinasaur
direction derection
director directer
dirty dirtey
disagree disagre
disaster disastor
discover discuver
discuss diskuss
disease desease
dishonest disonest
dismiss dismis
distance distanse
district distrikt
disturb distirb
divide devide
divorce devorce
doctor docter
document documant
dollar doller
dolphin dolfin
domestic domestik
double dubble
doubt dout
dozen dozzen
drawer drawar
dreadful dreadfull
dream dreem
drink drinck
driver drivar
drought drout
drown drownd
during durring
dynamic dinamic
eager eagar
eagle egle
early erly
earn earne
earth erth
easily easyly
eastern easturn
economy ecenomy
edition edision
educate educait
effect efect
effort efort
eight eigt
either eether
elbow elbo
elder eldar
election electon
electric electrick
electricity electrisity
elegant eligant
element elemant
elephant elefant
elevator elevater
eleven elevan
embassy embasy
emerald emrald
emergency emergancy
emotion emotoin
employ imploy
employee employe
empty emty
enable inable
encourage encurage
enemy enimy
energy enegy
engine engin
engineer enginer
enjoy enjoi
enough enuff
ensure ensur
enter entar
entertain entertane
entire intire
entrance entrence
envelope envolope
episode episod
equal equel
equator equater
error erorr
escape escaip
essay esay
essential esential
establish establich
estimate estimait
evening evning
event evant
eventually eventualy
every evry
evidence evidance
exact exackt
example exampel
excited excitted
exciting exsiting
excuse excus
exhibit exibit
exist exsist
exit exet
expand ekspand
expect expeckt
expense expence
expensive expencive
expert expirt
explain explane
explode explod
explore explor
export exsport
express expres
extend extand
extra exstra
extreme extreem
fabric fabrick
factory factorey
faint faynt
fairy fairey
faith faeth
false falce
family famly
famous famouse
fantastic fantastick
fashion fasion
fatigue fatige
fault falt
favour favuor
favourite favourit
feather fether
feature feture
federal federel
female femail
fence fense
festival festivel
fever feaver
field feild
fierce feirce
fifteen fiveteen
fifth fith
fifty fivety
figure figger
final finel
finger fingar
finish finesh
flavour flavur
flexible flexable
flight flite
flood flud
flour flowr
flower flouer
focus focuss
follow folow
foolish foolich
footprint footprent
forecast forcast
forehead forhead
forest forist
forget forgett
forgive forgiv
formula formulla
fortune fortun
fountain fountin
fraction fracton
fragile fragil
freedom freedum
freeze freze
freight frieght
frequent frequant
fridge frige
frighten frigthen
frozen frozzen
fruit fruite
fuel fule
function funtion
funeral funerel
funny funy
furious furius
future futur
galaxy galexy
gallery gallary
garage garrage
garbage garbige
garden gardan
garlic garlick
gather gathar
general generel
generation generasion
genius genious
gentle gentel
genuine genuwine
geography geografy
geometry geometrey
ghost gost
giant gaint
giraffe girafe
glacier glaicer
glimpse glimse
global globel
glove gluv
glue glu
gossip gosip
gradual graduel
graduate graduait
grain grane
grandfather granfather
granite granit
grape graip
graphic grafic
grass gras
grease greese
great grait
greedy greedey
grocery grocary
group groop
grown grone
growth groth
guess gess
guest gest
guide gide
guilty gilty
guitar gitar
gymnastics gymnastiks
habit habbit
haircut harecut
half haf
hammer hamer
handsome hansome
happen hapen
happily happyly
happiness happyness
harbour harbur
hardly hardley
harmony harmoney
harvest harvist
hazard hazzard
headache hedache
health helth
heard heared
heart haert
heaven heven
heavy hevy
hedge hedj
helicopter helecopter
helmet helmit
helpful helpfull
hero heroe
hesitate hesatate
hiccup hicup
highway hiway
history histery
hobby hobbie
holiday holliday
hollow holow
honest onest
honey huney
honour honnour
horizon horrizon
horror horrer
hospital hospitel
hostage hostige
hotel hotell
hour houre
household houshold
huge hudge
human humen
humble humbel
humid hummid
hundred hundered
hungry hungery
hunter huntor
hurry hurrey
husband husbend
hydrogen hidrogen
iceberg iseberg
icicle icickle
ideal ideel
identical identicle
identity idenity
idiot idiut
ignore ignor
illegal ilegal
illness ilness
illusion ilusion
image imige
imagine imagin
imitation imatation
impact impackt
impatient impatiant
import inport
important importent
impossible imposible
impress impres
improve improov
incident incidant
include inclued
income incom
increase increese
indeed indead
index indecks
indicate indecate
industry industrie
infant infent
infection infecsion
influence influance
inform imform
ingredient ingrediant
inhabitant inhabitent
initial initiel
injury injery
innocence innocense
insect insekt
inside insyde
insist insest
inspect inspeckt
instance instanse
instant instent
instrument instrumant
insult insalt
insurance insurence
intend intennd
interest intrest
internal internel
interval intervel
interview interveiw
introduce intreduce
invent invint
invest envest
investigate investegate
invitation invitasion
invite invight
iron iorn
irregular iregular
irritate iritate
issue isue
item itim
jacket jackit
jaguar jagwar
janitor janiter
jealousy jelousy
jelly jely
jewel jewl
jigsaw jigsor
jockey jocky
jogging joging
joint joynt
joke joak
journal jurnal
journalist jurnalist
judge juge
juice juce
jumble jumbel
jungle jungel
junior junier
justice justise
kangaroo kangeroo
keen kean
kernel kernal
kettle kettel
keyboard keybored
kidney kidny
kilogram kilagram
kindergarten kindergarden
kindness kindnes
kingdom kingdum
kitchen kichen
knee nee
knife nife
knight knigth
knit knitt
knock nock
knot nott
knuckle nuckle
ladder lader
lady ladie
lamb lamm
lantern lanturn
laptop labtop
large larj
laser lazer
latitude lattitude
laugh laff
launch lanch
laundry londry
lawyer lawer
layer layar
leader leeder
league leage
learn lern
leather lether
lecture lectur
legend legand
lemon lemmon
lemonade lemonaid
length lenght
leopard lepard
lesson leson
letter leter
lettuce lettice
level levle
liberty libertey
lifetime liftime
lighthouse lithouse
limit limmit
linen linnen
liquid liquad
listen lisen
little littel
lively livly
lizard lizzard
lobster lobstar
local locel
locate locait
loose lewse
lorry lorrie
losing looseing
lottery lotery
loyal loyel
luggage lugage
lunch lunsh
luxury luxery
machine masheen
magazine magasine
magic majic
magnet magnit
maintain maintane
majority majorety
manager managar
mansion manshion
manual manuall
manufacture manufacter
marathon marathan
marble marbel
margin margen
market markit
marvellous marvelus
massive masive
master mastor
material matierial
mayor mayour
meadow medow
meant ment
measure mesure
mechanic mecanic
medal medel
member membor
memory memorey
mention mension
menu menue
merchant merchent
mercury mercurey
mercy mersy
merely merly
message messege
metal mettal
method methed
midnight midnite
military millitary
million milion
minimum minimun
minister ministar
minute minite
miracle miricle
mirror miror
misery misary
missile missle
mission misson
mistake mistaik
mixture mixtur
moisture moistur
molecule molecul
moment momment
monarch monark
monastery monastary
money mony
monitor moniter
monkey monkee
monster monstor
month munth
monument monumant
morning morming
mother muther
motion moshion
motor moter
mountain mountin
mouse mouce
moustache moustashe
movement movment
muddy mudy
multiply multipley
muscle muscel
museum musium
mushroom mushrum
music musik
musical musicle
mustard musterd
mystery mistery
narrow narow
nation nasion
native nativ
natural natureal
nature natur
naughty noughty
navigate navagate
nearby nearbye
nearly nearley
neat neate
necklace neckless
needle needel
negative negitive
neither niether
nephew nefew
network netwerk
never nevar
newspaper newspapar
nickel nickle
nightmare nightmere
ninth nineth
nobody nobudy
noise noize
nonsense nonsence
normal normel
northern northen
notebook notbook
nothing nuthing
notice notise
novel novell
nuclear nucular
number numbar
nurse nurce
nursery nursary
nutrition nutrision
obey obay
object objeckt
oblige oblidge
obscure obscur
observe obzerve
obstacle obsticle
obtain obtane
obvious obvius
ocean ocaen
offer offor
office offise
often offen
onion onnion
opera oppera
operation opperation
opinion oppinion
opponent oponent
oppose opose
orange orenge
orchard orchird
order ordor
organ orgen
origin origen
ornament ornamint
orphan orfan
ostrich ostritch
ought awt
outside outsyde
oven ovan
overcome overcom
owner ownar
oxygen oxigen
oyster oister
package packige
paddle padle
painful painfull
painter paintor
palace palase
panic pannic
pantry pantrey
parachute parashute
parade parrade
paragraph paragraf
parcel parsel
parent parant
parrot parot
partner partnar
passage pasage
passenger passanger
passion pasion
passport pasport
password pasword
pastry pastrey
patience patiance
patient pacient
pattern patern
pause pawse
payment paymant
peace peice
peaceful peacefull
peanut peenut
pearl perl
peasant peasent
pebble pebbel
pedal pedel
penalty penelty
pencil pensil
penguin pengwin
penny peny
people peopel
pepper peper
percent persent
perfect perfeckt
perform perfom
perfume perfum
perhaps perhabs
period periud
permit permitt
person persen
personal personnal
pharmacy farmacy
photograph fotograph
phrase frase
physics phisics
piano pianno
picture pikture
piece peice
pillow pilow
pilot pilott
pineapple pinapple
pirate pirat
pistol pistle
pity pitty
planet plannet
plastic plastick
platform platfrom
player playar
playground playgound
pleasure plesure
plenty plenti
plumber plummer
pocket pockit
poem poam
poetry poetrey
poison poisen
polite pollite
pollution polution
popular populer
portrait portrat
position posision
positive positiv
possibly posibly
postpone postpon
pottery potery
poverty povertey
powder powdar
powerful powerfull
practice pracktice
praise praize
prayer prayr
precise presise
predict pridict
prefer prefur
pregnant pregnent
prepare prepair
present presant
president presidant
pressure presure
pretend pertend
pretty prety
prevent prevant
previous previus
price pryce
pride pryde
priest preist
primary primery
prince prinse
princess prinsess
printer printor
priority priorety
prison prisen
private privat
prize prizze
problem problam
produce prodouce
product prodact
profession profesion
profit proffit
program programm
progress progres
project projeckt
promise promis
promote promot
prompt promt
proof prooff
proper propper
property propperty
proposal propozal
protect protekt
protein protien
protest protast
proud prowd
prove proove
provide provid
public publick
pudding puding
pumpkin pumkin
punish punnish
pupil pupel
puppet pupet
puppy puppie
purchase purchace
purple purpel
purpose purpous
puzzle puzzel
pyramid piramid
qualify qualifie
quality qualitty
quantity quanity
queen quean
question questoin
quick quik
quiet quiete
quiz quizz
quote qoute
rabbit rabit
racket raket
radiator radiater
radio raido
radish raddish
railway railwey
rainbow ranebow
raise raize
random randum
rapid rappid
rarely rarly
raspberry rasberry
rather rathar
razor razer
reach reech
react reakt
reader readar
ready redy
realize relize
really realy
reason reeson
rebel rebbel
recent reacent
recipe recepie
record recurd
recover recuver
rectangle rectangel
reduce reduse
refrigerator refridgerator
refuse refuze
regard reguard
region regoin
register registar
regret regrett
regular regulur
rehearsal rehersal
reindeer raindeer
reject rejeckt
relative relitive
release releese
reliable relyable
remain remane
remark remarck
remedy remidy
remind remaind
remote remoat
remove remuve
repair repare
repeat repete
replace replase
reply repli
report raport
represent reprisent
reptile reptil
request requist
require requier
rescue rescu
research reserch
reserve reserv
resident residant
resign rezign
resource resorce
respect respeckt
respond responed
response responce
result resalt
retire retier
return retern
reveal reveel
revenge revange
review reveiw
revise revize
reward rewerd
rhinoceros rhinocerus
ribbon ribon
riddle ridle
ridge rige
rifle rifel
right rigth
rival rivel
river rivar
rocket rockit
romance romanse
roof rooff
rotten roten
rough rugh
round rownd
routine routeen
royal royel
rubbish rubish
rumour rumuor
rural rurel
sacred sacread
sacrifice sacrafice
saddle sadle
safety saftey
sailor sailour
salad sallad
salary salery
salmon samon
sample sampel
sandal sandel
sardine sardeen
satisfy satisfie
saucepan saucpan
saucer sauser
sausage sausige
savage savige
scarce scarse
scared scaird
scarf scarff
scary scarey
scene sene
scholarship scolarship
school scool
scratch scrach
scream screem
screen screan
screw scrue
sculpture sculpure
season seeson
secret secrat
section secsion
secure secur
select selekt
senior sinior
sensible sensable
serious serius
servant servent
service servise
settle setle
several sevral
severe sevear
shadow shaddow
shampoo shampo
shelter sheltar
shepherd sheperd
shield sheild
shirt shurt
shiver shivver
shoulder sholder
shovel shovvel
shower showr
shrink shrinck
sickness sicknes
signal signel
signature signiture
silence silense
silent silant
silver silvar
simple simpel
simply simpley
since sinse
single singel
sister sistor
skeleton skeliton
sketch skech
skiing sking
skill skil
slippery slipery
smooth smoth
sneeze sneze
soccer socker
social socal
society sociaty
soldier soldjer
solemn solem
solid sollid
solution solusion
somebody somebudy
someone somone
something somthing
sometimes somtimes
somewhere somwhere
source sorce
southern southen
space spase
special specail
species speshies
spectacular spectaculer
spider spyder
spinach spinich
spirit spirrit
splendid splended
sponge spunge
spoon spune
square sqaure
squeeze squeze
squirrel squirel
stadium stadiem
staff staf
stairs stayrs
standard standerd
station stasion
statue statu
steady steddy
steal steale
stranger strainger
strategy stratagy
strawberry strawbery
stream streem
street streat
stretch strech
strict strickt
stripe strype
structure structer
struggle struggel
student studant
studio studeo
stupid stupit
style styl
subject subjeckt
submarine submarene
success sucess
suddenly suddenley
suffer sufer
sugar suger
suggest sugest
suggestion sugestion
suitable suitible
suitcase suitecase
summer sumer
summit sumit
sunshine sunshin
superb superbe
supper suppar
supply suply
support suport
suppose supose
surely surley
surface surfase
surgery surgury
surname sirname
survey servay
survive servive
suspect suspeckt
suspicious suspisious
swallow swalow
sweater swetter
sweet swete
swimming swiming
switch swich
sword sord
symbol simbol
symptom symtom
system sistem
table tabel
tablet tablit
tactic tactik
tailor tailer
talent talant
target targit
taste taist
teacher teecher
teenager teenajer
telephone telefone
television televison
temper tempor
temple tempel
tennis tenis
tension tention
terrible terible
terrific terriffic
territory teritory
terror teror
textbook texbook
theory theery
thermometer thermomiter
thief theif
thirsty thursty
thirteen thirtean
thirty thurty
thousand thousend
threaten thretten
throat throte
thunder thundar
ticket tickit
tiger tigar
timber timbar
tissue tishue
toast tost
tobacco tobaco
today todday
together togather
toilet toilit
tomato tomatoe
tonight tonite
tooth tuth
topic topick
tornado tornadoe
tortoise tortise
total totel
tourist turist
towel towl
tower towar
traffic trafic
trailer trailor
training traning
transfer transfur
translate translait
transport transpot
travel travle
treasure tresure
treatment treatmant
triangle triangel
tribe trybe
trophy trofy
trouble truble
trousers trowsers
truck truk
trumpet trumpit
trust trusst
truth truthe
tunnel tunel
turkey turkee
turtle turtel
twice twise
typical typicle
ugly ugley
umbrella umbrela
uncle unkle
uniform uniforme
union unoin
unique uneek
unit unitt
universe univers
university univercity
unknown unkown
unless unles
unlikely unlikley
upstairs upstares
urgent urgant
useful usefull
useless useles
utensil utensel
vacation vacasion
valley vally
valuable valuble
value valeu
vanish vannish
variety variaty
various varius
vegetarian vegeterian
velvet velvit
venture ventur
version virsion
vertical verticle
vessel vessle
veteran veteren
victim victum
victory victorey
video vidio
village villige
vinegar vinager
violence violance
violent voilent
violin vialin
virtue vertue
virus viras
vision vission
visitor visiter
vital vitel
vitamin vitamen
vivid vivvid
vocabulary vocabulery
voice voise
volcano volcanoe
volume volumn
volunteer volenteer
voyage voyaje
waiter waitor
wallet wallit
walnut wallnut
wander wandar
warehouse warehose
warning warnning
wealth welth
weapon weppon
weather wheather
website websight
wedding weding
weight wieght
welcome wellcome
welfare wellfare
western westurn
whale whail
wheat wheet
wheel wheele
whisper wisper
whistle whisle
whole wole
width widht
wilderness wildernes
window windo
winner winer
winter wintar
wizard wizzard
woman womman
wonder wunder
wooden woodden
worried woried
worse wurse
worth wurth
wound woond
wreck wrek
wrestle wressle
wrinkle wrinkel
wrist rist
written writen
wrong rong
xylophone zylophone
yawn yaun
yearly yearley
yeast yeest
yogurt yogart
young yung
youth yuth
zebra zeebra
zipper ziper
zoology zoolagy
"""

NAMES = """
Africa Afrika
Antarctica Antartica
April Aprel
August Agust
Bible Bibel
Canada Canda
Christmas Chrismas
Cincinnati Cincinatti
December Decembre
Egypt Egipt
England Ingland
English Inglish
Europe Urope
France Frence
Friday Fryday
Germany Jermany
Greece Grece
Halloween Haloween
Hawaii Hawai
Hungary Hungery
Iceland Icland
India Indea
Ireland Irland
Italy Itely
January Janurary
Japan Japen
July Julie
June Joon
London Londen
Massachusetts Massachusets
Mediterranean Mediteranean
Mexico Mexeco
Mississippi Missisippi
Monday Munday
Morocco Morroco
November Novembar
Pacific Pasific
Pennsylvania Pennsylvannia
Philippines Phillipines
Portugal Portugual
Saturday Saterday
September Septembre
Singapore Singapor
Spain Spane
Sunday Sundey
Switzerland Swizerland
Thursday Thurday
Tennessee Tenessee
Venezuela Venezuala
Arabic Arabick
Asia Aisia
Atlantic Atlantick
Belgium Belguim
Cambridge Cambrige
Chicago Chicaco
Colombia Colombiya
Denmark Denmarck
Edinburgh Edinborough
Finland Finnland
Florida Flordia
Geneva Genieva
Holland Hollond
Jerusalem Jerusalam
Kentucky Kentuckey
Madrid Maddrid
Norway Norrway
Oxford Oxferd
Paris Parris
Poland Polland
Scotland Scottland
Sweden Swedan
Texas Texes
"""
