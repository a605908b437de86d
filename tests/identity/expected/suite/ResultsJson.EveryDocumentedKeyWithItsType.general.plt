    3    3    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+11  7.3929700E+10  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+12  7.3929700E+10  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+12  7.3929700E+10  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+12  7.3929700E+10  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+12  7.3929700E+10  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+12  7.3929700E+10  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+12  7.3929700E+10  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+12  7.3929700E+10  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+12  7.3929700E+10  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+12  7.3929700E+10  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+12  7.3929700E+10  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+12  7.3929700E+10  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+12  7.3929700E+10  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+13  7.3929700E+10  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+13  7.3929700E+10  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+13  7.3929700E+10  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+13  7.3929700E+10  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+13  7.3929700E+10  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+13  7.3929700E+10  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+13  7.3929700E+10  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+13  7.3929700E+10  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+13  7.3929700E+10  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+13  7.3929700E+10  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+13  7.3929700E+10  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+13  7.3929700E+10  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+13  7.3929700E+10  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+13  7.3929700E+10  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+13  7.3929700E+10  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+13  7.3929700E+10  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+13  7.3929700E+10  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+13  7.3929700E+10  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+13  7.3929700E+10  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+13  7.3929700E+10  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+13  7.3929700E+10  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+13  7.3929700E+10  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+13  7.3929700E+10  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+13  7.3929700E+10  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+13  7.3929700E+10  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+13  7.3929700E+10  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+13  7.3929700E+10  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+13  7.3929700E+10  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+13  7.3929700E+10  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+13  7.3929700E+10  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+13  7.3929700E+10  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+13  7.3929700E+10  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+13  7.3929700E+10  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+13  7.3929700E+10  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+13  7.3929700E+10  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+13  7.3929700E+10  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+13  7.3929700E+10  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+13  7.3929700E+10  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+13  7.3929700E+10  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+13  7.3929700E+10  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+13  7.3929700E+10  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+13  7.3929700E+10  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+13  7.3929700E+10  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+13  7.3929700E+10  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+13  7.3929700E+10  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+13  7.3929700E+10  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+13  7.3929700E+10  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+13  7.3929700E+10  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+13  7.3929700E+10  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+13  7.3929700E+10  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+13  7.3929700E+10  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+13  7.3929700E+10  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+13  7.3929700E+10  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+13  7.3929700E+10  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+13  7.3929700E+10  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+13  7.3929700E+10  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+13  7.3929700E+10  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+13  7.3929700E+10  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+13  7.3929700E+10  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+13  7.3929700E+10  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+13  7.3929700E+10  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+13  7.3929700E+10  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+13  7.3929700E+10  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+13  7.3929700E+10  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+13  7.3929700E+10  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+13  7.3929700E+10  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+13  7.3929700E+10  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+13  7.3929700E+10  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+13  7.3929700E+10  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+13  7.3929700E+10  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+13  7.3929700E+10  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+13  7.3929700E+10  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+13  7.3929700E+10  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+13  7.3929700E+10  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+13  7.3929700E+10  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+13  7.3929700E+10  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+13  7.3929700E+10  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+13  7.3929700E+10  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+13  7.3929700E+10  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+13  7.3929700E+10  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+13  7.3929700E+10  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+13  7.3929700E+10  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+13  7.3929700E+10  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+13  7.3929700E+10  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+13  7.3929700E+10  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+13  7.3929700E+10  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+13  7.3929700E+10  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+13  7.3929700E+10  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+13  7.3929700E+10  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+13  7.3929700E+10  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+13  7.3929700E+10  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+13  7.3929700E+10  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+13  7.3929700E+10  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+13  7.3929700E+10  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+13  7.3929700E+10  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+13  7.3929700E+10  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+13  7.3929700E+10  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+13  7.3929700E+10  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+13  7.3929700E+10  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+13  7.3929700E+10  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+13  7.3929700E+10  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+13  7.3929700E+10  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+13  7.3929700E+10  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+13  7.3929700E+10  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+13  7.3929700E+10  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+13  7.3929700E+10  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+13  7.3929700E+10  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+13  7.3929700E+10  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+13  7.3929700E+10  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+13  7.3929700E+10  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+13  7.3929700E+10  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+13  7.3929700E+10  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+13  7.3929700E+10  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+13  7.3929700E+10  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+13  7.3929700E+10  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+13  7.3929700E+10  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+13  7.3929700E+10  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+13  7.3929700E+10  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+13  7.3929700E+10  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+13  7.3929700E+10  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+13  7.3929700E+10  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+13  7.3929700E+10  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+14  7.3929700E+10  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+14  7.3929700E+10  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+14  7.3929700E+10  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+14  7.3929700E+10  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+14  7.3929700E+10  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+14  7.3929700E+10  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+14  7.3929700E+10  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+14  7.3929700E+10  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+14  7.3929700E+10  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+14  7.3929700E+10  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+14  7.3929700E+10  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+14  7.3929700E+10  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+14  7.3929700E+10  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+14  7.3929700E+10  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+14  7.3929700E+10  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  101    3                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.2362209E-04  1.0019343E-07  1.0000000E+04 -6.0266482E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E-01  2.1356287E-04  5.8915203E+03  9.6301101E+03 -6.3030140E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+00  2.0353233E-04  1.1556132E+04  9.2440231E+03 -6.5665545E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+00  1.9355807E-04  1.6984348E+04  8.8425246E+03 -6.8167270E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+00  1.8366651E-04  2.2167162E+04  8.4264330E+03 -7.0529934E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+00  1.7388289E-04  2.7096068E+04  7.9965986E+03 -7.2748198E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+00  1.6423122E-04  3.1763080E+04  7.5539038E+03 -7.4816753E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+00  1.5473421E-04  3.6160752E+04  7.0992626E+03 -7.6730307E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+00  1.4541330E-04  4.0282195E+04  6.6336210E+03 -7.8483571E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+00  1.3628853E-04  4.4121097E+04  6.1579565E+03 -8.0071241E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.2737861E-04  4.7671743E+04  5.6732789E+03 -8.1487979E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+00  1.1870083E-04  5.0929032E+04  5.1806298E+03 -8.2728380E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.1027105E-04  5.3888499E+04  4.6810838E+03 -8.3786943E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+00  1.0210368E-04  5.6546333E+04  4.1757489E+03 -8.4658024E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+00  9.4211661E-05  5.8899397E+04  3.6657675E+03 -8.5335784E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+00  8.6606451E-05  6.0945254E+04  3.1523178E+03 -8.5814110E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+00  7.9298013E-05  6.2682179E+04  2.6366159E+03 -8.6086532E+02  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+01  7.2294805E-05  6.4109193E+04  2.1199180E+03 -8.6146093E+02  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+01  6.5603777E-05  6.5226080E+04  1.6035242E+03 -8.5985193E+02  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+01  5.9230367E-05  6.6033422E+04  1.0887825E+03 -8.5595369E+02  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+01  5.3178505E-05  6.6532619E+04  5.7709534E+02 -8.4967009E+02  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+01  4.7450624E-05  6.6725936E+04  6.9927470E+01 -8.4088947E+02  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+01  4.2047664E-05  6.6616532E+04 -4.3118309E+02 -8.2947907E+02  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+01  3.6969092E-05  6.6208516E+04 -9.2460994E+02 -8.1527709E+02  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+01  3.2212923E-05  6.5507000E+04 -1.4086174E+03 -7.9808105E+02  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+01  2.7775739E-05  6.4518175E+04 -1.8813309E+03 -7.7763059E+02  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+01  2.3652725E-05  6.3249403E+04 -2.3406942E+03 -7.5358065E+02  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+01  1.9837705E-05  6.1709342E+04 -2.7844060E+03 -7.2545854E+02  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+01  1.6323177E-05  5.9908116E+04 -3.2098210E+03 -6.9259136E+02  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+01  1.3100371E-05  5.7857557E+04 -3.6137911E+03 -6.5397564E+02  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.0159302E-05  5.5571567E+04 -3.9923907E+03 -6.0802296E+02  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+01  7.4888384E-06  5.3066688E+04 -4.2244635E+03 -1.6555306E+02  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+01  5.0767824E-06  5.0502211E+04 -4.3087197E+03 -1.1530106E+02  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+01  2.9106466E-06  4.7896225E+04 -4.3636760E+03 -6.7886583E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+01  9.7774093E-07  4.5265800E+04 -4.3910650E+03 -2.3410089E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+01 -7.3474332E-07  4.2626947E+04 -4.3926722E+03  1.8052682E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+01 -2.2396560E-06  3.9994593E+04 -4.3703215E+03  5.6449846E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+01 -3.5498155E-06  3.7382561E+04 -4.3258608E+03  9.1752368E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+01 -4.6779408E-06  3.4803560E+04 -4.2611492E+03  1.2395295E+02  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+01 -5.6365906E-06  3.2269182E+04 -4.1780439E+03  1.5306482E+02  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+01 -6.4381059E-06  2.9789907E+04 -4.0783883E+03  1.7912043E+02  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+01 -7.0945594E-06  2.7375116E+04 -3.9640011E+03  2.0217009E+02  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+01 -7.6177102E-06  2.5033106E+04 -3.8366659E+03  2.2228055E+02  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+01 -8.0189624E-06  2.2771117E+04 -3.6981217E+03  2.3953353E+02  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+01 -8.3093309E-06  2.0595360E+04 -3.5500544E+03  2.5402425E+02  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+01 -8.4994104E-06  1.8511052E+04 -3.3940891E+03  2.6585992E+02  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+01 -8.5993506E-06  1.6522453E+04 -3.2317837E+03  2.7515825E+02  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+01 -8.6188348E-06  1.4632911E+04 -3.0646224E+03  2.8204593E+02  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+01 -8.5670642E-06  1.2844906E+04 -2.8940115E+03  2.8665718E+02  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+01 -8.4527455E-06  1.1160097E+04 -2.7212746E+03  2.8913233E+02  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+01 -8.2840827E-06  9.5793765E+03 -2.5476500E+03  2.8961640E+02  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+01 -8.0687733E-06  8.1029175E+03 -2.3742878E+03  2.8825777E+02  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+01 -7.8140068E-06  6.7302312E+03 -2.2022484E+03  2.8520686E+02  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+01 -7.5264675E-06  5.4602194E+03 -2.0325018E+03  2.8061497E+02  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+01 -7.2123397E-06  4.2912290E+03 -1.8659274E+03  2.7463305E+02  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+01 -6.8773158E-06  3.2211065E+03 -1.7033143E+03  2.6741069E+02  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+01 -6.5266068E-06  2.2472519E+03 -1.5453626E+03  2.5909507E+02  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+01 -6.1649547E-06  1.3666715E+03 -1.3926850E+03  2.4983005E+02  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+01 -5.7966477E-06  5.7602985E+02 -1.2458094E+03  2.3975536E+02  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+01 -5.4255357E-06 -1.2829982E+02 -1.1051810E+03  2.2900581E+02  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+01 -5.0550485E-06 -7.5018740E+02 -9.7116611E+02  2.1771065E+02  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+01 -4.6882143E-06 -1.2936992E+03 -8.4405502E+02  2.0599298E+02  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+01 -4.3276798E-06 -1.7630534E+03 -7.2406636E+02  1.9396925E+02  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+01 -3.9757304E-06 -2.1625788E+03 -6.1135093E+02  1.8174885E+02  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+01 -3.6343117E-06 -2.4966745E+03 -5.0599614E+02  1.6943377E+02  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+01 -3.3050505E-06 -2.7697742E+03 -4.0803051E+02  1.5711835E+02  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+01 -2.9892767E-06 -2.9863112E+03 -3.1742827E+02  1.4488909E+02  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+01 -2.6880447E-06 -3.1506881E+03 -2.3411419E+02  1.3282453E+02  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+01 -2.4021550E-06 -3.2672482E+03 -1.5796826E+02  1.2099523E+02  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+01 -2.1321751E-06 -3.3402500E+03 -8.8830566E+01  1.0946375E+02  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+01 -1.8784605E-06 -3.3738449E+03 -2.6506016E+01  9.8284752E+01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+01 -1.6411748E-06 -3.3720572E+03  2.9230949E+01  8.7505132E+01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+01 -1.4203094E-06 -3.3387677E+03  7.8631740E+01  7.7164170E+01  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+01 -1.2157020E-06 -3.2776991E+03  1.2196912E+02  6.7293771E+01  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+01 -1.0270554E-06 -3.1924048E+03  1.5953287E+02  5.7918719E+01  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+01 -8.5395411E-07 -3.0862597E+03  1.9162558E+02  4.9056973E+01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+01 -6.9588137E-07 -2.9624541E+03  2.1855866E+02  4.0719989E+01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+01 -5.5223426E-07 -2.8239893E+03  2.4064858E+02  3.2913076E+01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+01 -4.2233855E-07 -2.6736758E+03  2.5821324E+02  2.5635764E+01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+01 -3.0546228E-07 -2.5141334E+03  2.7156863E+02  1.8882198E+01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+01 -2.0082856E-07 -2.3477934E+03  2.8102575E+02  1.2641544E+01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+01 -1.0762740E-07 -2.1769025E+03  2.8688773E+02  6.8984035E+00  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+01 -2.5026642E-08 -2.0035281E+03  2.8944723E+02  1.6332479E+00  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+01  4.7817952E-08 -1.8295658E+03  2.8898406E+02 -3.1771526E+00  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.1175349E-07 -1.6567473E+03  2.8576312E+02 -7.5592850E+00  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+01  1.6762152E-07 -1.4866501E+03  2.8003260E+02 -1.1542449E+01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+01  2.1625031E-07 -1.3207082E+03  2.7202238E+02 -1.5158307E+01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+01  2.5844793E-07 -1.1602232E+03  2.6194276E+02 -1.8440430E+01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+01  2.9499585E-07 -1.0063768E+03  2.4998348E+02 -2.1423835E+01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+01  3.2664323E-07 -8.6024305E+02  2.3631297E+02 -2.4144525E+01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+01  3.5410167E-07 -7.2280129E+02  2.2107791E+02 -2.6639008E+01  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+01  3.7804042E-07 -5.9494956E+02  2.0440306E+02 -2.8943817E+01  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+01  3.9908208E-07 -4.7751761E+02  1.8639141E+02 -3.1095009E+01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+01  4.1779847E-07 -3.7127987E+02  1.6712462E+02 -3.3127648E+01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+01  4.3470692E-07 -2.7696807E+02  1.4666374E+02 -3.5075267E+01  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+01  4.5026667E-07 -1.9528338E+02  1.2505037E+02 -3.6969303E+01  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+01  4.6487549E-07 -1.2690763E+02  1.0230803E+02 -3.8838498E+01  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+01  4.7886634E-07 -7.2513742E+01  7.8443999E+01 -4.0708271E+01  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+01  4.9250408E-07 -3.2774831E+01  5.3451508E+01 -4.2600032E+01  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+01  5.0598223E-07 -8.3719321E+00  2.7312359E+01 -4.4530464E+01  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+01  5.1941961E-07  0.0000000E+00  0.0000000E+00 -4.6510734E+01  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  7.4961700E-04  1.1132603E-07  2.0000000E+04 -9.1739950E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E-01  7.2117858E-04  1.1834868E+04  1.9436148E+04 -9.6210863E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+00  6.9279780E-04  2.3323377E+04  1.8845917E+04 -1.0053252E+03  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+00  6.6453058E-04  3.4449969E+04  1.8230223E+04 -1.0469895E+03  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+00  6.3643112E-04  4.5199645E+04  1.7590013E+04 -1.0870425E+03  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+00  6.0855176E-04  5.5557985E+04  1.6926273E+04 -1.1254254E+03  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+00  5.8094294E-04  6.5511172E+04  1.6240022E+04 -1.1620799E+03  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+00  5.5365312E-04  7.5046011E+04  1.5532313E+04 -1.1969481E+03  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+00  5.2672874E-04  8.4149948E+04  1.4804237E+04 -1.2299724E+03  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+00  5.0021413E-04  9.2811095E+04  1.4056917E+04 -1.2610956E+03  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+00  4.7415146E-04  1.0101825E+05  1.3291510E+04 -1.2902605E+03  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+00  4.4858070E-04  1.0876091E+05  1.2509208E+04 -1.3174105E+03  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+00  4.2353954E-04  1.1602930E+05  1.1711239E+04 -1.3424888E+03  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+00  3.9906340E-04  1.2281439E+05  1.0898860E+04 -1.3654388E+03  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+00  3.7518529E-04  1.2910793E+05  1.0073368E+04 -1.3862041E+03  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+00  3.5193588E-04  1.3490243E+05  9.2360880E+03 -1.4047278E+03  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+00  3.2934337E-04  1.4019124E+05  8.3883837E+03 -1.4209531E+03  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+01  3.0743352E-04  1.4496850E+05  7.5316511E+03 -1.4348225E+03  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+01  2.8622959E-04  1.4922922E+05  6.6673210E+03 -1.4462780E+03  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+01  2.6575234E-04  1.5296928E+05  5.7968593E+03 -1.4552607E+03  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+01  2.4601996E-04  1.5618545E+05  4.9217679E+03 -1.4617107E+03  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+01  2.2704813E-04  1.5887540E+05  4.0435848E+03 -1.4655662E+03  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+01  2.0884994E-04  1.6103775E+05  3.1638859E+03 -1.4667635E+03  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+01  1.9143593E-04  1.6267206E+05  2.2842861E+03 -1.4652360E+03  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.7481404E-04  1.6377889E+05  1.4064412E+03 -1.4609137E+03  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+01  1.5898968E-04  1.6435979E+05  5.3205047E+02 -1.4537219E+03  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+01  1.4396566E-04  1.6441735E+05 -3.3714002E+02 -1.4435798E+03  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+01  1.2974227E-04  1.6395523E+05 -1.1993335E+03 -1.4303986E+03  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+01  1.1631726E-04  1.6297815E+05 -2.0526770E+03 -1.4140796E+03  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+01  1.0368587E-04  1.6149201E+05 -2.8952538E+03 -1.3945098E+03  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+01  9.1840867E-05  1.5950385E+05 -3.7250744E+03 -1.3715586E+03  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+01  8.0772565E-05  1.5702192E+05 -4.5400631E+03 -1.3450706E+03  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+01  7.0468878E-05  1.5405577E+05 -5.3380414E+03 -1.3148569E+03  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+01  6.0915366E-05  1.5061627E+05 -6.1167031E+03 -1.2806822E+03  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+01  5.2095277E-05  1.4671573E+05 -6.8735814E+03 -1.2422455E+03  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+01  4.3989620E-05  1.4236798E+05 -7.6060001E+03 -1.1991501E+03  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+01  3.6577222E-05  1.3758853E+05 -8.3110019E+03 -1.1508559E+03  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+01  2.9834811E-05  1.3239477E+05 -8.9852385E+03 -1.0965996E+03  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+01  2.3737094E-05  1.2680624E+05 -9.6247939E+03 -1.0352516E+03  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+01  1.8256859E-05  1.2084502E+05 -1.0224881E+04 -9.6503850E+02  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.3365078E-05  1.1453639E+05 -1.0779276E+04 -8.8294388E+02  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+01  9.0310314E-06  1.0790989E+05 -1.1121365E+04 -2.5735276E+02  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+01  5.2224505E-06  1.0119075E+05 -1.1244287E+04 -1.5238820E+02  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+01  1.9066171E-06  9.4416747E+04 -1.1307089E+04 -5.6952346E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+01 -9.4945478E-07  8.7622242E+04 -1.1315467E+04  2.9025747E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+01 -3.3788510E-06  8.0838187E+04 -1.1275052E+04  1.0568981E+02  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+01 -5.4146064E-06  7.4092180E+04 -1.1191369E+04  1.7325420E+02  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+01 -7.0895706E-06  6.7408544E+04 -1.1069792E+04  2.3200172E+02  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+01 -8.4362895E-06  6.0808429E+04 -1.0915507E+04  2.8228141E+02  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+01 -9.4869023E-06  5.4309935E+04 -1.0733471E+04  3.2450642E+02  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+01 -1.0273053E-05  4.7928263E+04 -1.0331131E+04  1.0166265E+03  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+01 -1.0825818E-05  4.1912577E+04 -9.7111036E+03  1.0501322E+03  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+01 -1.1174490E-05  3.6274939E+04 -9.0728240E+03  1.0774666E+03  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+01 -1.1346522E-05  3.1025189E+04 -8.4197386E+03  1.0994846E+03  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+01 -1.1367476E-05  2.6171253E+04 -7.7548435E+03  1.1168326E+03  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+01 -1.1260990E-05  2.1719376E+04 -7.0807872E+03  1.1300218E+03  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+01 -1.1048742E-05  1.7674308E+04 -6.3999387E+03  1.1394733E+03  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+01 -1.0750428E-05  1.4039450E+04 -5.7144327E+03  1.1455465E+03  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+01 -1.0383750E-05  1.0816989E+04 -5.0262013E+03  1.1485583E+03  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+01 -9.9643985E-06  8.0080085E+03 -4.3369954E+03  1.1487946E+03  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+01 -9.5060521E-06  5.6125943E+03 -3.6484015E+03  1.1465183E+03  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+01 -9.0203752E-06  3.6299267E+03 -2.9618544E+03  1.1419721E+03  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+01 -8.5170224E-06  2.0583690E+03 -2.2786490E+03  1.1353793E+03  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+01 -8.0036464E-06  8.9554793E+02 -1.8282702E+03  3.6588334E+02  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+01 -7.4859095E-06 -1.3555518E+02 -1.6138059E+03  3.4899755E+02  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+01 -6.9688327E-06 -1.0410192E+03 -1.4097195E+03  3.3129041E+02  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+01 -6.4568252E-06 -1.8272186E+03 -1.2164445E+03  3.1295983E+02  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+01 -5.9537153E-06 -2.5007525E+03 -1.0342991E+03  2.9419133E+02  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+01 -5.4627827E-06 -3.0683775E+03 -8.6349450E+02  2.7515737E+02  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+01 -4.9867916E-06 -3.5369459E+03 -7.0414221E+02  2.5601692E+02  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+01 -4.5280237E-06 -3.9133482E+03 -5.5626260E+02  2.3691511E+02  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+01 -4.0883117E-06 -4.2044610E+03 -4.1979316E+02  2.1798302E+02  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+01 -3.6690733E-06 -4.4171000E+03 -2.9459699E+02  1.9933755E+02  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+01 -3.2713440E-06 -4.5579774E+03 -1.8047129E+02  1.8108144E+02  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+01 -2.8958097E-06 -4.6336655E+03 -7.7155856E+01  1.6330335E+02  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+01 -2.5428389E-06 -4.6505644E+03  1.5658575E+01  1.4607808E+02  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+01 -2.2125141E-06 -4.6148752E+03  9.8322047E+01  1.2946682E+02  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+01 -1.9046613E-06 -4.5325780E+03  1.7121735E+02  1.1351752E+02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+01 -1.6188799E-06 -4.4094144E+03  2.3475219E+02  9.8265299E+01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+01 -1.3545701E-06 -4.2508754E+03  2.8935167E+02  8.3732963E+01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+01 -1.1109599E-06 -4.0621924E+03  3.3545102E+02  6.9931529E+01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+01 -8.8713054E-07 -3.8483341E+03  3.7348873E+02  5.6860841E+01  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+01 -6.8204057E-07 -3.6140059E+03  4.0390005E+02  4.4510219E+01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+01 -4.9454898E-07 -3.3636541E+03  4.2711086E+02  3.2859156E+01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+01 -3.2343666E-07 -3.1014729E+03  4.4353203E+02  2.1878063E+01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+01 -1.6742694E-07 -2.8314156E+03  4.5355416E+02  1.1529051E+01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+01 -2.5204778E-08 -2.5572079E+03  4.5754290E+02  1.7667571E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+01  1.0456509E-07 -2.2823642E+03  4.5583470E+02 -7.4607878E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+01  2.2322100E-07 -2.0102063E+03  4.4873309E+02 -1.6211245E+01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+01  3.3208823E-07 -1.7438844E+03  4.3650561E+02 -2.4547004E+01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+01  4.3246364E-07 -1.4863995E+03  4.1938126E+02 -3.2534166E+01  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+01  5.2560103E-07 -1.2406269E+03  3.9754857E+02 -4.0241464E+01  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+01  6.1269721E-07 -1.0093413E+03  3.7115440E+02 -4.7739115E+01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+01  6.9487840E-07 -7.9524166E+02  3.4030339E+02 -5.5097586E+01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+01  7.7318717E-07 -6.0097719E+02  3.0505823E+02 -6.2386278E+01  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+01  8.4856949E-07 -4.2917179E+02  2.6544072E+02 -6.9672095E+01  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+01  9.2186197E-07 -2.8244833E+02  2.2143372E+02 -7.7017900E+01  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+01  9.9377906E-07 -1.6345132E+02  1.7298410E+02 -8.4480832E+01  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+01  1.0649002E-06 -7.4867415E+01  1.2000671E+02 -9.2110473E+01  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+01  1.1356568E-06 -1.9443276E+01  6.2389512E+01 -9.9946841E+01  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+01  1.2063187E-06  0.0000000E+00  0.0000000E+00 -1.0801820E+02  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.0000000E+04  2.2362209E-04  6.6725936E+04  1.0000000E+04 -1.6765376E-05     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  2.0000000E+04  7.4961700E-04  1.6441735E+05  2.0000000E+04 -4.7397362E-05     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
