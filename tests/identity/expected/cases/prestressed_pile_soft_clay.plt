    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  124            0.0000000E+00  3.1182676E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  4.7195913E+01  3.7756730E+07  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.0166150E+02  4.0664601E+07  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  1.5612441E+02  4.1633177E+07  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.1058325E+02  4.2116651E+07  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  2.6503664E+02  4.2405863E+07  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  3.1948319E+02  4.2597759E+07  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  3.7392152E+02  4.2733888E+07  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  4.2835023E+02  4.2835023E+07  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  4.8276794E+02  4.2912706E+07  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  5.3717327E+02  4.2973862E+07  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  5.9156482E+02  4.3022896E+07  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  6.4594121E+02  4.3062748E+07  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  7.0030105E+02  4.3095449E+07  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  7.5463714E+02  4.3122123E+07  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  8.0891231E+02  4.3141990E+07  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  8.6309026E+02  4.3154513E+07  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  9.1714514E+02  4.3159771E+07  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  9.7105826E+02  4.3158145E+07  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.0157699E+03  4.2769260E+07  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.0398675E+03  4.1594699E+07  2.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.0690113E+03  4.0724240E+07  2.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.0868461E+03  3.9521678E+07  2.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.1102421E+03  3.8617116E+07  2.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.1312940E+03  3.7709800E+07  3.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.1502928E+03  3.6809369E+07  3.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.1675172E+03  3.5923605E+07  3.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.1845043E+03  3.5096425E+07  3.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  1.2061256E+03  3.4460731E+07  3.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  1.2193615E+03  3.3637559E+07  3.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  1.2381772E+03  3.3018059E+07  3.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  1.2381772E+03  3.1952961E+07  3.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  1.2389434E+03  3.0973586E+07  4.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  1.2546757E+03  3.0416380E+07  4.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  1.2698510E+03  2.9878848E+07  4.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  1.2845211E+03  2.9360481E+07  4.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  1.2986099E+03  2.8857998E+07  4.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  1.3122701E+03  2.8373409E+07  4.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  1.3255604E+03  2.7906535E+07  4.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  1.3385277E+03  2.7456979E+07  4.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  1.3632181E+03  2.6599378E+07  5.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  1.3866929E+03  2.5798937E+07  5.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  1.4090536E+03  2.5049842E+07  5.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  1.4303987E+03  2.4347213E+07  5.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  1.4508235E+03  2.3686914E+07  6.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  1.4704197E+03  2.3065407E+07  6.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  1.4892760E+03  2.2479637E+07  6.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  1.5074775E+03  2.1926945E+07  6.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.5251060E+03  2.1404996E+07  7.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.5422396E+03  2.0911723E+07  7.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.5588583E+03  2.0444044E+07  7.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.5749363E+03  1.9999191E+07  7.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.5906988E+03  1.9577832E+07  8.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.6060582E+03  1.9176814E+07  8.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.6210037E+03  1.8794246E+07  8.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.6357737E+03  1.8431252E+07  8.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.6500300E+03  1.8082520E+07  9.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.6642209E+03  1.7751689E+07  9.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.6779326E+03  1.7433066E+07  9.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.6916240E+03  1.7130370E+07  9.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.7048591E+03  1.6838114E+07  1.0125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.7180598E+03  1.6559613E+07  1.0375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.7309493E+03  1.6291287E+07  1.0625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.7436906E+03  1.6033937E+07  1.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.7563352E+03  1.5787282E+07  1.1125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.7686475E+03  1.5548549E+07  1.1375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.7809414E+03  1.5319926E+07  1.1625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.7930550E+03  1.5099410E+07  1.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  1.8049541E+03  1.4886219E+07  1.2125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  1.8168354E+03  1.4681498E+07  1.2375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  1.8285675E+03  1.4483703E+07  1.2625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  1.8400953E+03  1.4292002E+07  1.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  1.8516058E+03  1.4107473E+07  1.3125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  1.8630902E+03  1.3929646E+07  1.3375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  1.8742726E+03  1.3756129E+07  1.3625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  1.8854383E+03  1.3588745E+07  1.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  1.8965872E+03  1.3427166E+07  1.4125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  1.9076516E+03  1.3270620E+07  1.4375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  1.9184894E+03  1.3117877E+07  1.4625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  1.9293111E+03  1.2970159E+07  1.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  1.9719371E+03  1.2421651E+07  1.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  2.0135426E+03  1.1932104E+07  1.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  2.0542574E+03  1.1492349E+07  1.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  2.0940021E+03  1.1094051E+07  1.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  2.1332149E+03  1.0733157E+07  1.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  2.1717055E+03  1.0403380E+07  2.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  2.2096954E+03  1.0101465E+07  2.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  2.2471131E+03  9.8234451E+06  2.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  2.2841910E+03  9.5672921E+06  2.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  2.3206346E+03  9.3291844E+06  2.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  2.3568477E+03  9.1085902E+06  2.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  2.3926220E+03  8.9027795E+06  2.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  2.4279554E+03  8.7101541E+06  2.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  2.4630559E+03  8.5300636E+06  2.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  2.4978951E+03  8.3611553E+06  2.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.5321995E+03  8.2014558E+06  3.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.5662674E+03  8.0510348E+06  3.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.6000929E+03  7.9090277E+06  3.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.6336698E+03  7.7746710E+06  3.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.6668779E+03  7.6469618E+06  3.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.6997290E+03  7.5253771E+06  3.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.7323253E+03  7.4096959E+06  3.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  2.7646600E+03  7.2994323E+06  3.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  2.7967256E+03  7.1941494E+06  3.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  2.8280738E+03  7.0923480E+06  3.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  2.8536696E+03  6.9814546E+06  4.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  2.8744662E+03  6.8643969E+06  4.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  2.8936348E+03  6.7490025E+06  4.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  2.9116269E+03  6.6361866E+06  4.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  2.9285960E+03  6.5261192E+06  4.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  2.9446653E+03  6.4188890E+06  4.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  2.9599343E+03  6.3145265E+06  4.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  2.9744839E+03  6.2130211E+06  4.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  2.9882573E+03  6.1140814E+06  4.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  3.0013415E+03  6.0177273E+06  4.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  3.0136835E+03  5.9237023E+06  5.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  3.0255507E+03  5.8323870E+06  5.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  3.0368298E+03  5.7434133E+06  5.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  3.0476256E+03  5.6568456E+06  5.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  3.0580574E+03  5.5727698E+06  5.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  3.1122517E+03  5.1125284E+06  6.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  3.1456323E+03  4.7037492E+06  6.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  3.1661612E+03  4.3446466E+06  7.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  3.1797119E+03  4.0313304E+06  7.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  3.1882479E+03  3.7564040E+06  8.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.9606209E-01 -6.3678111E-07  1.0000000E+04 -7.1073948E+01  3.7756730E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.8720939E-01  4.7181228E+04  9.6504002E+03 -7.4592638E+01  3.7756730E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  9.6000000E+00  1.7838549E-01  9.2643842E+04  9.2842441E+03 -7.7972383E+01  3.7756730E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.6961812E-01  1.3630997E+05  8.9022149E+03 -8.1206457E+01  4.1365833E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  1.9200000E+01  1.6092667E-01  1.7810511E+05  8.5050304E+03 -8.4287109E+01  4.1862508E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.5233325E-01  2.1795826E+05  8.0934442E+03 -8.7207125E+01  4.2164009E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.4385893E-01  2.5580217E+05  7.6682447E+03 -8.9959330E+01  4.2365248E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  3.3600000E+01  1.3552372E-01  2.9157341E+05  7.2302545E+03 -9.2536589E+01  4.2508128E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  3.8400000E+01  1.2734655E-01  3.2521261E+05  6.7803304E+03 -9.4931800E+01  4.2614185E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  4.3200000E+01  1.1934522E-01  3.5666458E+05  6.3193631E+03 -9.7137890E+01  4.2695144E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  4.8000000E+01  1.1153635E-01  3.8587850E+05  5.8482775E+03 -9.9147805E+01  4.2758506E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  5.2800000E+01  1.0393541E-01  4.1280805E+05  5.3680319E+03 -1.0095451E+02  4.2808817E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  5.7600000E+01  9.6556643E-02  4.3741161E+05  4.8796188E+03 -1.0255096E+02  4.2849278E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  6.2400000E+01  8.9413074E-02  4.5965239E+05  4.3840643E+03 -1.0393010E+02  4.2881920E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  6.7200000E+01  8.2516471E-02  4.7949862E+05  3.8824284E+03 -1.0508484E+02  4.2908529E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  7.2000000E+01  7.5877338E-02  4.9692370E+05  3.3758055E+03 -1.0600803E+02  4.2929888E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  7.6800000E+01  6.9504898E-02  5.1190636E+05  2.8653244E+03 -1.0669244E+02  4.2947054E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  8.1600000E+01  6.3407084E-02  5.2443082E+05  2.3521489E+03 -1.0713067E+02  4.2960660E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  8.6400000E+01  5.7590523E-02  5.3448699E+05  1.8374790E+03 -1.0731514E+02  4.2971129E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  9.1200000E+01  5.2060541E-02  5.4207061E+05  1.3225515E+03 -1.0723801E+02  4.2978673E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  9.6000000E+01  4.6821152E-02  5.4718348E+05  8.0864173E+02 -1.0689104E+02  4.2983607E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.0080000E+02  4.1875064E-02  5.4983357E+05  2.9706605E+02 -1.0626549E+02  4.2986129E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.0560000E+02  3.7223678E-02  5.5003531E+05 -2.1081577E+02 -1.0535193E+02  4.2986319E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.1040000E+02  3.2867104E-02  5.4780974E+05 -7.1359626E+02 -1.0413994E+02  4.2984204E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.1520000E+02  2.8804161E-02  5.4318479E+05 -1.2098149E+03 -1.0261781E+02  4.2979755E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.2000000E+02  2.5032401E-02  5.3619552E+05 -1.6979504E+03 -1.0077200E+02  4.2972867E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.2480000E+02  2.1548124E-02  5.2688446E+05 -2.1764106E+03 -9.8586400E+01  4.2963248E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.2960000E+02  1.8346400E-02  5.1530198E+05 -2.6435169E+03 -9.6041239E+01  4.2950803E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.3440000E+02  1.5421099E-02  5.0150670E+05 -3.0974834E+03 -9.3111435E+01  4.2935242E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.3920000E+02  1.2764917E-02  4.8556614E+05 -3.5363843E+03 -8.9763952E+01  4.2916174E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.0369416E-02  4.6755741E+05 -3.9581061E+03 -8.5953474E+01  4.2892778E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.4880000E+02  8.2250659E-03  4.4756832E+05 -4.3602702E+03 -8.1614883E+01  4.2864572E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.5360000E+02  6.3212864E-03  4.2569882E+05 -4.7401040E+03 -7.6649235E+01  4.2830674E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.5840000E+02  4.6465040E-03  4.0206332E+05 -5.0942103E+03 -7.0895023E+01  4.2789524E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  1.6320000E+02  3.1882124E-03  3.7679440E+05 -5.4181044E+03 -6.4060851E+01  4.2739925E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  1.6800000E+02  1.9330411E-03  3.5004952E+05 -5.7051245E+03 -5.5530890E+01  4.2679279E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  1.7280000E+02  8.6684062E-04  3.2202521E+05 -5.9418813E+03 -4.3117753E+01  4.2605089E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  1.7760000E+02 -2.5214909E-05  2.9300746E+05 -6.0147674E+03  1.2748558E+01  4.2513102E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  1.8240000E+02 -7.5847487E-04  2.6428344E+05 -5.8844407E+03  4.1554210E+01  4.2402607E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  1.8720000E+02 -1.3481330E-03  2.3651683E+05 -5.6632023E+03  5.0628473E+01  4.2270446E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  1.9200000E+02 -1.8088750E-03  2.0991670E+05 -5.4069590E+03  5.6139567E+01  4.2112124E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  1.9680000E+02 -2.1547692E-03  1.8461002E+05 -5.1286529E+03  5.9821286E+01  4.1920204E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.3991988E-03  1.6068163E+05 -4.8355109E+03  6.2321242E+01  4.1685531E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.0640000E+02 -2.5548182E-03  1.3818912E+05 -4.5324253E+03  6.3964388E+01  4.1394146E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.1120000E+02 -2.6335214E-03  1.1717035E+05 -4.2230527E+03  6.4940868E+01  4.1026528E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.1600000E+02 -2.6464232E-03  9.7647811E+04 -3.9102994E+03  6.5373030E+01  4.0553045E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.2080000E+02 -2.6038469E-03  7.9631472E+04 -3.5965768E+03  6.5344712E+01  3.9926993E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.2560000E+02 -2.5153190E-03  6.3120674E+04 -3.2839516E+03  6.4915780E+01  3.9071813E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.3040000E+02 -2.3895698E-03  4.8105536E+04 -2.9742418E+03  6.4129982E+01  3.7851314E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.3520000E+02 -2.2345390E-03  3.4567953E+04 -2.6690833E+03  6.3019385E+01  3.7756730E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  2.4000000E+02 -2.0584140E-03  2.2482336E+04 -2.3699558E+03  6.1617072E+01  3.7756730E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.8685698E-03  1.1816377E+04 -2.0781934E+03  5.9950611E+01  3.7756730E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  2.4960000E+02 -1.6715150E-03  2.5316800E+03 -1.7950089E+03  5.8042926E+01  3.7756730E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  2.5440000E+02 -1.4729153E-03 -5.4157081E+03 -1.5215139E+03  5.5913326E+01  3.7756730E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.2776204E-03 -1.2074853E+04 -1.2587342E+03  5.3578185E+01  3.7756730E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  2.6400000E+02 -1.0896938E-03 -1.7499557E+04 -1.0076233E+03  5.1051367E+01  3.7756730E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  2.6880000E+02 -9.1244582E-04 -2.1748037E+04 -7.6907345E+02  4.8344412E+01  3.7756730E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  2.7360000E+02 -7.4846900E-04 -2.4882662E+04 -5.4392734E+02  4.5466466E+01  3.7756730E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  2.7840000E+02 -5.9967614E-04 -2.6969740E+04 -3.3299053E+02  4.2423875E+01  3.7756730E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  2.8320000E+02 -4.6734081E-04 -2.8079371E+04 -1.3704714E+02  3.9219203E+01  3.7756730E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  2.8800000E+02 -3.5214015E-04 -2.8285392E+04  4.3117051E+01  3.5849209E+01  3.7756730E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  2.9280000E+02 -2.5419986E-04 -2.7665447E+04  2.0667653E+02  3.2300575E+01  3.7756730E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  2.9760000E+02 -1.7314165E-04 -2.6301297E+04  3.5269470E+02  2.8540328E+01  3.7756730E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.0240000E+02 -1.0813307E-04 -2.4279578E+04  4.7997064E+02  2.4491315E+01  3.7756730E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.0720000E+02 -5.7940437E-05 -2.1693579E+04  5.8663913E+02  1.9953889E+01  3.7756730E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.1200000E+02 -2.0985710E-05 -1.8647843E+04  6.6863746E+02  1.4212082E+01  3.7756730E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.1680000E+02  4.5896868E-06 -1.5274660E+04  6.9571399E+02 -2.9301965E+00  3.7756730E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  3.2160000E+02  2.0844145E-05 -1.1968988E+04  6.5377903E+02 -1.4542702E+01  3.7756730E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  3.2640000E+02  2.9794859E-05 -8.9983809E+03  5.7949526E+02 -1.6408871E+01  3.7756730E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  3.3120000E+02  3.3254561E-05 -6.4058339E+03  4.9912448E+02 -1.7078954E+01  3.7756730E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  3.3600000E+02  3.2805279E-05 -4.2067859E+03  4.1717234E+02 -1.7067769E+01  3.7756730E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  3.4080000E+02  2.9788923E-05 -2.4009794E+03  3.3638220E+02 -1.6594789E+01  3.7756730E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  3.4560000E+02  2.5307435E-05 -9.7751681E+02  2.5867893E+02 -1.5781576E+01  3.7756730E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  3.5040000E+02  2.0229445E-05  8.2338281E+01  1.8550787E+02 -1.4706365E+01  3.7756730E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  3.5520000E+02  1.5201700E-05  8.0335872E+02  1.1799428E+02 -1.3424295E+01  3.7756730E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  3.6000000E+02  1.0664182E-05  1.2150834E+03  5.7036491E+01 -1.1974785E+01  3.7756730E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  3.6480000E+02  6.8681345E-06  1.3509090E+03  3.3864557E+00 -1.0379396E+01  3.7756730E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  3.6960000E+02  3.8964423E-06  1.2475934E+03 -2.7789846E+01 -2.6107293E+00  3.7756730E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  3.7440000E+02  1.6860595E-06  1.0841265E+03 -3.6778521E+01 -1.1345521E+00  3.7756730E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  3.7920000E+02  1.3723488E-07  8.9451958E+02 -3.9724021E+01 -9.2739782E-02  3.7756730E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  3.8400000E+02 -8.6573392E-07  7.0277591E+02 -3.8536531E+01  5.8752748E-01  3.7756730E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.4398532E-06  5.2456888E+02 -3.4771374E+01  9.8128770E-01  3.7756730E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  3.9360000E+02 -1.6938688E-06  3.6897072E+02 -2.9634036E+01  1.1592700E+00  3.7756730E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  3.9840000E+02 -1.7227302E-06  2.4008214E+02 -2.4010257E+01  1.1839712E+00  3.7756730E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.6050881E-06  1.3847225E+02 -1.8510172E+01  1.1077307E+00  3.7756730E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.4029472E-06  6.2384482E+01 -1.3518204E+01  9.7225588E-01  3.7756730E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  4.1280000E+02 -1.1627379E-06  8.6974885E+00 -9.2428817E+00  8.0912857E-01  3.7756730E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  4.1760000E+02 -9.1722115E-07 -2.6347183E+01 -5.7627828E+00  6.4091265E-01  3.7756730E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  4.2240000E+02 -6.8778207E-07 -4.6625226E+01 -3.0664324E+00  4.8256670E-01  3.7756730E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  4.2720000E+02 -4.8679473E-07 -5.5784933E+01 -1.0851998E+00  3.4294685E-01  3.7756730E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  4.3200000E+02 -3.1984861E-07 -5.7043145E+01  2.8087767E-01  2.2625211E-01  3.7756730E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  4.3680000E+02 -1.8771150E-07 -5.3088508E+01  1.1438535E+00  1.3332117E-01  3.7756730E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  4.4160000E+02 -8.7970170E-08 -4.6062151E+01  1.6143837E+00  6.2733081E-02  3.7756730E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  4.4640000E+02 -1.6336998E-08 -3.7590424E+01  1.7930162E+00  1.1697131E-02  3.7756730E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  4.5120000E+02  3.2357658E-08 -2.8849195E+01  1.7652636E+00 -2.3260717E-02  3.7756730E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  4.5600000E+02  6.3447891E-08 -2.0643893E+01  1.5995357E+00 -4.5792588E-02  3.7756730E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  4.6080000E+02  8.1940758E-08 -1.3493652E+01  1.3471337E+00 -5.9374926E-02  3.7756730E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  4.6560000E+02  9.2199498E-08 -7.7114100E+00  1.0436578E+00 -6.7073341E-02  3.7756730E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  4.7040000E+02  9.7752563E-08 -3.4745374E+00  7.1133646E-01 -7.1393890E-02  3.7756730E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  4.7520000E+02  1.0118539E-07 -8.8257999E-01  3.6193098E-01 -7.4191728E-02  3.7756730E+10 Line 10(100): nodal depth, y, M, V, p, EI
  4.8000000E+02  1.0407964E-07  0.0000000E+00  0.0000000E+00 -7.6612847E-02  3.7756730E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.4663548E+00  1.4638271E-05  2.5000000E+04 -1.3898950E+02  4.1051621E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.4110891E+00  1.1839884E+05  2.4315426E+04 -1.4624949E+02  4.1051621E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  9.6000000E+00  1.3558898E+00  2.3342809E+05  2.3596500E+04 -1.5330333E+02  4.1051621E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.3008216E+00  3.4492524E+05  2.2844240E+04 -1.6013806E+02  4.2666619E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  1.9200000E+01  1.2459397E+00  4.5273280E+05  2.2059733E+04 -1.6673981E+02  4.2872104E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.1913010E+00  5.5669868E+05  2.1244132E+04 -1.7309412E+02  4.2992553E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.1369607E+00  6.5667647E+05  2.0398660E+04 -1.7918573E+02  4.3069631E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  3.3600000E+01  1.0829716E+00  7.5252582E+05  1.9524618E+04 -1.8499838E+02  4.3121157E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  3.8400000E+01  1.0293847E+00  8.4411280E+05  1.8623387E+04 -1.9051473E+02  4.3150308E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  4.3200000E+01  9.7624845E-01  9.3131033E+05  1.7696433E+04 -1.9571611E+02  4.3159326E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  4.8000000E+01  9.2360938E-01  1.0139986E+06  1.6745317E+04 -2.0058229E+02  4.2783886E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  5.2800000E+01  8.7151637E-01  1.0920654E+06  1.5771699E+04 -2.0509161E+02  3.9312829E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  5.7600000E+01  8.2006338E-01  1.1654069E+06  1.4777341E+04 -2.0922435E+02  3.6028448E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  6.2400000E+01  7.6935566E-01  1.2339278E+06  1.3764096E+04 -2.1296095E+02  3.3154328E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  6.7200000E+01  7.1950544E-01  1.2975422E+06  1.2733914E+04 -2.1628194E+02  2.8895106E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.7068984E-01  1.3561734E+06  1.1688818E+04 -2.1917450E+02  2.6835440E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  7.6800000E+01  6.2303860E-01  1.4097549E+06  1.0630905E+04 -2.2162244E+02  2.5025831E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  8.1600000E+01  5.7668525E-01  1.4582301E+06  9.5623451E+03 -2.2361100E+02  2.3446239E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  8.6400000E+01  5.3176486E-01  1.5015534E+06  8.4853732E+03 -2.2512729E+02  2.2102510E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  9.1200000E+01  4.8840972E-01  1.5396897E+06  7.4022827E+03 -2.2616044E+02  2.0983181E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  9.6000000E+01  4.4674519E-01  1.5726153E+06  6.3154136E+03 -2.2670171E+02  2.0061893E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.0080000E+02  4.0688672E-01  1.6003177E+06  5.2271422E+03 -2.2674469E+02  1.9324134E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.0560000E+02  3.6893630E-01  1.6227958E+06  4.1398702E+03 -2.2628531E+02  1.8749404E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.1040000E+02  3.3298004E-01  1.6400604E+06  3.0560129E+03 -2.2532189E+02  1.8324723E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.1520000E+02  2.9908585E-01  1.6521336E+06  1.9779882E+03 -2.2385508E+02  1.8032715E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.2000000E+02  2.6730255E-01  1.6590491E+06  9.0820500E+02 -2.2188793E+02  1.7870575E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.2480000E+02  2.3765822E-01  1.6608523E+06 -1.5094749E+02 -2.1942561E+02  1.7829009E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.2960000E+02  2.1016017E-01  1.6576000E+06 -1.1971094E+03 -2.1647518E+02  1.7904248E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.3440000E+02  1.8479519E-01  1.6493601E+06 -2.2279586E+03 -2.1304535E+02  1.8098945E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.3920000E+02  1.6152985E-01  1.6362116E+06 -3.2412175E+03 -2.0914585E+02  1.8420743E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.4031103E-01  1.6182444E+06 -4.2346548E+03 -2.0478633E+02  1.8863678E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.4880000E+02  1.2106872E-01  1.5955589E+06 -5.2060841E+03 -1.9997590E+02  1.9448799E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.5360000E+02  1.0371659E-01  1.5682660E+06 -6.1533567E+03 -1.9472100E+02  2.0180779E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.5840000E+02  8.8154918E-02  1.5364867E+06 -7.0743440E+03 -1.8902371E+02  2.1074005E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  1.6320000E+02  7.4273071E-02  1.5003523E+06 -7.9669104E+03 -1.8287898E+02  2.2138835E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  1.6800000E+02  6.1952649E-02  1.4600044E+06 -8.8288709E+03 -1.7627122E+02  2.3389871E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  1.7280000E+02  5.1070392E-02  1.4155951E+06 -9.6540238E+03 -1.6754250E+02  2.4828212E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  1.7760000E+02  4.1501774E-02  1.3673257E+06 -1.0433312E+04 -1.5716071E+02  2.6453910E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  1.8240000E+02  3.3124027E-02  1.3154353E+06 -1.1162184E+04 -1.4653602E+02  2.8260057E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  1.8720000E+02  2.5818734E-02  1.2601688E+06 -1.1839194E+04 -1.3555175E+02  3.0218278E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  1.9200000E+02  1.9474260E-02  1.2017791E+06 -1.2462172E+04 -1.2402216E+02  3.4584849E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  1.9680000E+02  1.3930397E-02  1.1405319E+06 -1.3027384E+04 -1.1148278E+02  3.7262819E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.0160000E+02  9.0917362E-03  1.0767162E+06 -1.3528204E+04 -9.7192407E+01  4.0191109E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.0640000E+02  4.8703154E-03  1.0106612E+06 -1.3951866E+04 -7.9333340E+01  4.2811609E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.1120000E+02  1.1928038E-03  9.4277828E+05 -1.4261992E+04 -4.9885838E+01  4.3158975E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.1600000E+02 -1.9814146E-03  8.7374604E+05 -1.4239223E+04  5.9372890E+01  4.3155601E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.2080000E+02 -4.6891558E-03  8.0608174E+05 -1.3905891E+04  7.9515517E+01  4.3141019E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.2560000E+02 -6.9663990E-03  7.4024949E+05 -1.3496221E+04  9.1180000E+01  4.3115438E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.3040000E+02 -8.8480681E-03  6.7651802E+05 -1.3039236E+04  9.9230453E+01  4.3081783E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.3520000E+02 -1.0367938E-02  6.1507282E+05 -1.2548778E+04  1.0512701E+02  4.3040980E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  2.4000000E+02 -1.1558556E-02  5.5604974E+05 -1.2033584E+04  1.0953738E+02  4.2991953E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.2451180E-02  4.9955041E+05 -1.1499898E+04  1.1283194E+02  4.2932972E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  2.4960000E+02 -1.3075719E-02  4.4565073E+05 -1.0952522E+04  1.1524116E+02  4.2861745E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  2.5440000E+02 -1.3460703E-02  3.9440620E+05 -1.0395335E+04  1.1692002E+02  4.2775169E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.3633247E-02  3.4585551E+05 -9.8315785E+03  1.1797862E+02  4.2668949E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  2.6400000E+02 -1.3619040E-02  3.0002305E+05 -9.2640332E+03  1.1849858E+02  4.2536983E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  2.6880000E+02 -1.3442326E-02  2.5692079E+05 -8.6951351E+03  1.1854233E+02  4.2370319E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  2.7360000E+02 -1.3125905E-02  2.1654975E+05 -8.1270521E+03  1.1815889E+02  4.2155206E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  2.7840000E+02 -1.2691127E-02  1.7890109E+05 -7.5617408E+03  1.1738751E+02  4.1869797E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  2.8320000E+02 -1.2157905E-02  1.4395704E+05 -7.0009867E+03  1.1626002E+02  4.1477312E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  2.8800000E+02 -1.1544717E-02  1.1169162E+05 -6.4464365E+03  1.1480255E+02  4.0909605E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  2.9280000E+02 -1.0868625E-02  8.2071247E+04 -5.8996226E+03  1.1303658E+02  4.0026975E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  2.9760000E+02 -1.0145291E-02  5.5055239E+04 -5.3619836E+03  1.1097967E+02  3.8490105E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.0240000E+02 -9.3890022E-03  3.0596204E+04 -4.8348820E+03  1.0864600E+02  3.7756730E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.0720000E+02 -8.6140426E-03  8.6403721E+03 -4.3196066E+03  1.0605210E+02  3.7756730E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.1200000E+02 -7.8338104E-03 -1.0872019E+04 -3.8173660E+03  1.0321480E+02  3.7756730E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.1680000E+02 -7.0602126E-03 -2.8006342E+04 -3.3292918E+03  1.0014948E+02  3.7756730E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  3.2160000E+02 -6.3037048E-03 -4.2833220E+04 -2.8564441E+03  9.6870393E+01  3.7756730E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  3.2640000E+02 -5.5733349E-03 -5.5428205E+04 -2.3998167E+03  9.3391020E+01  3.8520349E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  3.3120000E+02 -4.8761179E-03 -6.5871460E+04 -1.9603497E+03  8.9720248E+01  3.9241702E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  3.3600000E+02 -4.2175762E-03 -7.4247562E+04 -1.5389478E+03  8.5863873E+01  3.9686700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  3.4080000E+02 -3.6021386E-03 -8.0645359E+04 -1.1364920E+03  8.1826048E+01  3.9969477E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  3.4560000E+02 -3.0331882E-03 -8.5157884E+04 -7.5384812E+02  7.7608880E+01  4.0145383E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  3.5040000E+02 -2.5131111E-03 -8.7882301E+04 -3.9187864E+02  7.3211738E+01  4.0243509E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  3.5520000E+02 -2.0433480E-03 -8.8919919E+04 -5.1458275E+01  6.8630081E+01  4.0279419E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.6244474E-03 -8.8376300E+04  2.6650219E+02  6.3853445E+01  4.0260703E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  3.6480000E+02 -1.2561219E-03 -8.6361498E+04  5.6101881E+02  5.8861813E+01  4.0189439E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  3.6960000E+02 -9.3730618E-04 -8.2990520E+04  8.3097197E+02  5.3618672E+01  4.0063091E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  3.7440000E+02 -6.6621771E-04 -7.8384167E+04  1.0749924E+03  4.8056501E+01  3.9874362E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  3.7920000E+02 -4.4042079E-04 -7.2670593E+04  1.2912294E+03  4.2042249E+01  3.9610047E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.5689422E-04 -6.5988365E+04  1.4767953E+03  3.5276877E+01  3.9248615E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.1210460E-04 -5.8493358E+04  1.6259497E+03  2.6870798E+01  3.8755826E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  3.9360000E+02 -2.0887724E-06 -5.0379248E+04  1.6938705E+03  1.4295389E+00  3.8077882E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  3.9840000E+02  7.7443797E-05 -4.2232201E+04  1.6398114E+03 -2.3954182E+01  3.7756730E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  4.0320000E+02  1.3120533E-04 -3.4637059E+04  1.5134997E+03 -2.8675700E+01  3.7756730E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  4.0800000E+02  1.6383057E-04 -2.7702605E+04  1.3702602E+03 -3.1007412E+01  3.7756730E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  4.1280000E+02  1.7955105E-04 -2.1482561E+04  1.2187987E+03 -3.2101556E+01  3.7756730E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  4.1760000E+02  1.8216239E-04 -1.6002137E+04  1.0640200E+03 -3.2389569E+01  3.7756730E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  4.2240000E+02  1.7500887E-04 -1.1267970E+04  9.0926592E+02 -3.2091282E+01  3.7756730E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  4.2720000E+02  1.6097939E-04 -7.2731847E+03  7.5703680E+02 -3.1337518E+01  3.7756730E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.4251164E-04 -4.0004162E+03  6.0931595E+02 -3.0212834E+01  3.7756730E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  4.3680000E+02  1.2160276E-04 -1.4237515E+03  4.6775044E+02 -2.8772798E+01  3.7756730E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  4.4160000E+02  9.9825063E-05  4.8998795E+02  3.3377583E+02 -2.7049956E+01  3.7756730E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  4.4640000E+02  7.8346372E-05  1.7804964E+03  2.0873172E+02 -2.5051756E+01  3.7756730E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  4.5120000E+02  5.7954179E-05  2.4938124E+03  9.4013792E+01 -2.2747379E+01  3.7756730E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  4.5600000E+02  3.9083767E-05  2.6830288E+03 -8.6465308E+00 -2.0027755E+01  3.7756730E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  4.6080000E+02  2.1850598E-05  2.4108057E+03 -9.6467740E+01 -1.6564416E+01  3.7756730E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  4.6560000E+02  6.0885575E-06  1.7569385E+03 -1.6229006E+02 -1.0861549E+01  3.7756730E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  4.7040000E+02 -8.6013602E-06  8.5282121E+02 -1.5898953E+02  1.2236769E+01  3.7756730E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  4.7520000E+02 -2.2770867E-05  2.3063906E+02 -8.8835543E+01  1.6994057E+01  3.7756730E+10 Line 10(100): nodal depth, y, M, V, p, EI
  4.8000000E+02 -3.6799634E-05  0.0000000E+00  0.0000000E+00  2.0020752E+01  3.7756730E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.0000000E+04  1.9606209E-01  5.5003531E+05  1.0000000E+04 -1.8443111E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.5000000E+04  1.4663548E+00  1.6608523E+06  2.5000000E+04 -1.1513684E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
