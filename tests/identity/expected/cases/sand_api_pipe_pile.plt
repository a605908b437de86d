    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.6429702E-02 -3.4634765E-08  2.0000000E+03 -0.0000000E+00  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.5177056E-02  1.4400000E+04  1.9706150E+03 -8.1625006E+00  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.3934507E-02  2.8376856E+04  1.8871931E+03 -1.5010236E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.2711857E-02  4.1575581E+04  1.7591498E+03 -2.0557373E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.1518359E-02  5.3708612E+04  1.5956842E+03 -2.4849715E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.0362522E-02  6.4553434E+04  1.4055877E+03 -2.7954891E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  9.2519505E-03  7.3949075E+04  1.1971033E+03 -2.9957421E+01  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  8.1932325E-03  8.1791722E+04  9.7781883E+02 -3.0954939E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  7.1918675E-03  8.8029666E+04  7.5458426E+02 -3.1054663E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  6.2522294E-03  9.2657736E+04  5.3343895E+02 -3.0374590E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  5.3775635E-03  9.5711187E+04  3.1954824E+02 -2.9039495E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  4.5700110E-03  9.7259230E+04  1.1725373E+02 -2.7153425E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  3.8306573E-03  9.7399640E+04 -6.9899876E+01 -2.4833688E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  3.1596009E-03  9.6252672E+04 -2.3919455E+02 -2.2192610E+01  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  2.5560374E-03  9.3955239E+04 -3.8869602E+02 -1.9335577E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  2.0183561E-03  9.0655449E+04 -5.1719814E+02 -1.6359456E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  1.5442429E-03  8.6507586E+04 -6.2415715E+02 -1.3351380E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  1.1307894E-03  8.1667586E+04 -7.0961852E+02 -1.0387891E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  7.7460183E-04  7.6289079E+04 -7.7413892E+02 -7.5344418E+00  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.7190863E-04  7.0519986E+04 -8.1870569E+02 -4.8452170E+00  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  2.1866452E-04  6.4499717E+04 -8.4465619E+02 -2.3632556E+00  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  1.0648037E-05  5.8356937E+04 -8.5359892E+02 -1.2083463E-01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02 -1.5644817E-04  5.2207892E+04 -8.4733819E+02  1.8599259E+00  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02 -2.8693585E-04  4.6155267E+04 -8.2780386E+02  3.5662762E+00  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02 -3.8505915E-04  4.0287517E+04 -7.9698719E+02  4.9939118E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02 -4.5493257E-04  3.4678651E+04 -7.5688368E+02  6.1459511E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02 -5.0048909E-04  2.9388392E+04 -7.0944357E+02  7.0318559E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02 -5.2543828E-04  2.4462664E+04 -6.5653011E+02  7.6663290E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -5.3323408E-04  1.9934358E+04 -5.9988572E+02  8.0682237E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -5.2705177E-04  1.5824309E+04 -5.4110594E+02  8.2594917E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -5.0977336E-04  1.2142433E+04 -4.8162068E+02  8.2641939E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -4.8398059E-04  8.8889717E+03 -4.2268225E+02  8.1075906E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -4.5195481E-04  6.0558083E+03 -3.6535974E+02  7.8153284E+00  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -4.1568266E-04  3.6277914E+03 -3.1053873E+02  7.4127295E+00  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -3.7686668E-04  1.5840505E+03 -2.5892582E+02  6.9241906E+00  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -3.3693995E-04 -1.0074041E+02 -2.1105704E+02  6.3726924E+00  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -2.9708386E-04 -1.4551709E+03 -1.6730945E+02  5.7794166E+00  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -2.5824815E-04 -2.5099965E+03 -1.2791507E+02  5.1634671E+00  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.2117246E-04 -3.2971479E+03 -9.2976516E+01  4.5416864E+00  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -1.8640875E-04 -3.8488583E+03 -6.2483628E+01  3.9285604E+00  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -1.5434390E-04 -4.1969122E+03 -3.6330493E+01  3.3361992E+00  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -1.2522194E-04 -4.3720174E+03 -1.4332388E+01  2.7743856E+00  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -9.9165669E-05 -4.4032986E+03  3.7578373E+00  2.2506771E+00  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -7.6197023E-05 -4.3179046E+03  1.8234267E+01  1.7705533E+00  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -5.6256120E-05 -4.1407251E+03  2.9423605E+01  1.3375961E+00  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -3.9218721E-05 -3.8942047E+03  3.7672245E+01  9.5369277E-01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -2.4911964E-05 -3.5982448E+03  4.3334851E+01  6.1925334E-01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.3128321E-05 -3.2701828E+03  4.6764524E+01  3.3343378E-01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -3.6377516E-06 -2.9248356E+03  4.8304573E+01  9.4357589E-02  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02  3.8019033E-06 -2.5745970E+03  4.8281849E+01 -1.0066991E-01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02  9.4362335E-06 -2.2295770E+03  4.7001583E+01 -2.5495952E-01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02  1.3507169E-05 -1.8977742E+03  4.4743621E+01 -3.7225203E-01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02  1.6247373E-05 -1.5852689E+03  4.1759931E+01 -4.5655075E-01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02  1.7875976E-05 -1.2964312E+03  3.8273241E+01 -5.1197434E-01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02  1.8595513E-05 -1.0341342E+03  3.4476662E+01 -5.4263085E-01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02  1.8589908E-05 -7.9996724E+02  3.0534144E+01 -5.5251297E-01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02  1.8023360E-05 -5.9444253E+02  2.6581607E+01 -5.4541408E-01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02  1.7039986E-05 -4.1719210E+02  2.2728607E+01 -5.2486382E-01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02  1.5764073E-05 -2.6715060E+02  1.9060402E+01 -4.9408195E-01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02  1.4300833E-05 -1.4272231E+02  1.5640292E+01 -4.5594861E-01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.2737515E-05 -4.1930398E+01  1.2512116E+01 -4.1298902E-01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02  1.1144795E-05  3.7452165E+01  9.7028216E+00 -3.6737065E-01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02  9.5783363E-06  9.7790233E+01  7.2250084E+00 -3.2091079E-01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02  8.0804491E-06  1.4149229E+02  5.0793968E+00 -2.7509241E-01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02  6.6817773E-06  1.7093355E+02  3.2571529E+00 -2.3108647E-01  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  5.4029652E-06  1.8839529E+02  1.7420373E+00 -1.8977897E-01  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  4.2562572E-06  1.9601888E+02  5.1234974E-01 -1.5180090E-01  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  3.2469989E-06  1.9577312E+02 -4.5734944E-01 -1.1755998E-01  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  2.3750181E-06  1.8943305E+02 -1.1947471E+00 -8.7272694E-02  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02  1.6358689E-06  1.7856877E+02 -1.7285138E+00 -6.0995831E-02  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02  1.0219334E-06  1.6454245E+02 -2.0872624E+00 -3.8656559E-02  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02  5.2337616E-07  1.4851219E+02 -2.2987158E+00 -2.0080515E-02  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02  1.2895664E-07  1.3144095E+02 -2.3890683E+00 -5.0174005E-03  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -1.7329560E-07  1.1410960E+02 -2.3825207E+00  6.8361715E-03  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -3.9553342E-07  9.7132648E+01 -2.3009702E+00  1.5816758E-02  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -5.4966118E-07  8.0975633E+01 -2.1638323E+00  2.2277112E-02  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -6.4700829E-07  6.5973463E+01 -1.9879751E+00  2.6572107E-02  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -6.9809436E-07  5.2348792E+01 -1.7877448E+00  2.9047410E-02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -7.1247311E-07  4.0229938E+01 -1.5750636E+00  3.0030713E-02  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -6.9864236E-07  2.9667877E+01 -1.3595820E+00  2.9825282E-02  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -6.6400830E-07  2.0651957E+01 -1.1488710E+00  2.8705562E-02  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -6.1489294E-07  1.3124135E+01 -9.4863856E-01  2.6914547E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02 -5.5657486E-07  6.9915622E+00 -7.6296060E-01  2.4662664E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02 -4.9335424E-07  2.1375022E+00 -5.9451469E-01  2.2127865E-02  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02 -4.2863479E-07 -1.5694493E+00 -4.4481025E-01  1.9456703E-02  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02 -3.6501585E-07 -4.2677654E+00 -3.1440799E-01  1.6766145E-02  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02 -3.0438950E-07 -6.0969245E+00 -2.0312462E-01  1.4145903E-02  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02 -2.4803835E-07 -7.1927600E+00 -1.1021931E-01  1.1661130E-02  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02 -1.9673081E-07 -7.6840825E+00 -3.4560167E-02  9.3552976E-03  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02 -1.5081140E-07 -7.6904264E+00  2.5230249E-02  7.2531513E-03  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02 -1.1028457E-07 -7.3207669E+00  7.0650707E-02  5.3636425E-03  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02 -7.4891112E-08 -6.6730562E+00  1.0321778E-01  3.6827669E-03  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02 -4.4176844E-08 -5.8344309E+00  1.2438230E-01  2.1962667E-03  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02 -1.7553719E-08 -4.8819511E+00  1.3546469E-01  8.8217478E-04  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  5.6461501E-09 -3.8837393E+00  1.3760803E-01 -2.8680243E-04  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.6122715E-08 -2.9003954E+00  1.3174777E-01 -1.3410485E-03  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  4.4565503E-08 -1.9865715E+00  1.1859708E-01 -2.3119189E-03  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  6.1615294E-08 -1.1925974E+00  9.8647240E-02 -3.2297047E-03  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  7.7828828E-08 -5.6605121E-01  7.2182431E-02 -4.1216311E-03  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  9.3645443E-08 -1.5317039E-01  3.9309112E-02 -5.0098463E-03  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  1.0935465E-07  0.0000000E+00  0.0000000E+00 -5.9093515E-03  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.8009843E-01  7.9165177E-08  2.0000000E+04 -0.0000000E+00  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.6664651E-01  1.4400000E+05  1.9786534E+04 -5.9296134E+01  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.5329557E-01  2.8492609E+05  1.9138462E+04 -1.2072384E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.4014442E-01  4.1959385E+05  1.8065953E+04 -1.7719538E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.2728749E-01  5.4507581E+05  1.6618762E+04 -2.2480209E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.1481277E-01  6.5890402E+05  1.4867409E+04 -2.6168484E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  1.0280008E-01  7.5916650E+05  1.2891419E+04 -2.8720112E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  9.1319722E-02  8.4454046E+05  1.0772565E+04 -3.0136959E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  8.0431562E-02  9.1429143E+05  8.5916512E+03 -3.0443978E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  7.0184508E-02  9.6826024E+05  6.4108648E+03 -3.0133422E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.0616405E-02  1.0066079E+06  4.2402579E+03 -3.0161212E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  5.1754143E-02  1.0293200E+06  2.1045832E+03 -2.9163086E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  4.3613646E-02  1.0369139E+06  7.0384536E+01 -2.7342431E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  3.6200240E-02  1.0303335E+06 -1.8106199E+03 -2.4907693E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  2.9509312E-02  1.0108410E+06 -3.5011088E+03 -2.2050330E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  2.3527191E-02  9.7991753E+05 -4.9766181E+03 -1.8936042E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  1.8232195E-02  9.3917765E+05 -6.2236368E+03 -1.5703365E+02  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  1.3595757E-02  8.9029716E+05 -7.2377191E+03 -1.2465587E+02  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  9.5836014E-03  8.3495450E+05 -8.0217736E+03 -9.3137061E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  6.1569213E-03  7.7478362E+05 -8.5845654E+03 -6.3193996E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.2735246E-03  7.1133676E+05 -8.9394180E+03 -3.5376170E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  8.8892203E-04  6.4605600E+05 -9.1030872E+03 -1.0087487E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02 -1.0426618E-03  5.8025230E+05 -9.0947782E+03  1.2395540E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02 -2.5673688E-03  5.1509119E+05 -8.9352852E+03  3.1908068E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02 -3.7308904E-03  4.5158419E+05 -8.6462382E+03  4.8382767E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02 -4.5777581E-03  3.9058536E+05 -8.2494485E+03  6.1836584E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02 -5.1507448E-03  3.3279213E+05 -7.7663478E+03  7.2358059E+01  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02 -5.4903754E-03  2.7874995E+05 -7.2175167E+03  8.0095031E+01  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -5.6345447E-03  2.2885989E+05 -6.6223007E+03  8.5242735E+01  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -5.6182359E-03  1.8338882E+05 -5.9985103E+03  8.8032400E+01  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -5.4733336E-03  1.4248135E+05 -5.3621999E+03  8.8720485E+01  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -5.2285225E-03  1.0617314E+05 -4.7275227E+03  8.7578724E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -4.9092620E-03  7.4405020E+04 -4.1066529E+03  8.4885122E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -4.5378283E-03  4.7037341E+04 -3.5097688E+03  8.0916016E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -4.1334116E-03  2.3864349E+04 -2.9450897E+03  7.5939282E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -3.7122611E-03  4.6280497E+03 -2.4189569E+03  7.0208714E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -3.2878654E-03 -1.0968630E+04 -1.9359511E+03  6.3959578E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -2.8711609E-03 -2.3249646E+04 -1.4990375E+03  5.7405305E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.4707593E-03 -3.2554770E+04 -1.1097315E+03  5.0735236E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -2.0931853E-03 -3.9229780E+04 -7.6827660E+02  4.4113357E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -1.7431195E-03 -4.3617953E+04 -4.7382811E+02  3.7677890E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -1.4236388E-03 -4.6052905E+04 -2.2463781E+02  3.1541638E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -1.1364508E-03 -4.6852738E+04 -1.8233241E+01  2.5792965E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -8.8211625E-04 -4.6315463E+04  1.4841162E+02  2.0497275E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -6.6025840E-04 -4.4715610E+04  2.7871780E+02  1.5698884E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -4.6975542E-04 -4.2301927E+04  3.7635720E+02  1.1423171E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -3.0891485E-04 -3.9296067E+04  4.4512466E+02  7.6789014E+00  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.7562893E-04 -3.5892132E+04  4.8882698E+02  4.4606325E+00  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -6.7510821E-05 -3.2256958E+04  5.1118931E+02  1.7511251E+00  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02  1.7988496E-05 -2.8531006E+04  5.1577863E+02 -4.7631415E-01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02  8.3481680E-05 -2.4829746E+04  5.0594371E+02 -2.2556086E+00  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02  1.3156408E-04 -2.1245416E+04  4.8477045E+02 -3.6258518E+00  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02  1.6474905E-04 -1.7849051E+04  4.5505139E+02 -4.6294437E+00  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02  1.8541815E-04 -1.4692676E+04  4.1926780E+02 -5.3104418E+00  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02  1.9578465E-04 -1.1811595E+04  3.7958290E+02 -5.7131408E+00  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02  1.9786877E-04 -9.2266826E+03  3.3784442E+02 -5.8808822E+00  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02  1.9348309E-04 -6.9466353E+03  2.9559492E+02 -5.8550899E+00  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02  1.8422638E-04 -4.9701158E+03  2.5408832E+02 -5.6745209E+00  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02  1.7148458E-04 -3.2877635E+03  2.1431106E+02 -5.3747172E+00  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02  1.5643739E-04 -1.8840365E+03  1.7700658E+02 -4.9876402E+00  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.4006910E-04 -7.3886879E+02  1.4270179E+02 -4.5414667E+00  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02  1.2318271E-04  1.7086929E+02  1.1173462E+02 -4.0605245E+00  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02  1.0641613E-04  8.7010978E+02  8.4281488E+01 -3.5653462E+00  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02  9.0259682E-05  1.3845227E+03  6.0384095E+01 -3.0728184E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02  7.5074069E-05  1.7396407E+03  3.9974890E+01 -2.5964053E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  6.1108303E-05  1.9601611E+03  2.2900693E+01 -2.1464271E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  4.8517016E-05  2.0694107E+03  8.9442012E+00 -1.7303764E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  3.7376813E-05  2.0889576E+03 -2.1568715E+00 -1.3532550E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  2.7701401E-05  2.0383518E+03 -1.0693098E+01 -1.0179190E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02  1.9455296E-05  1.9349770E+03 -1.6969118E+01 -7.2541992E-01  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02  1.2566009E-05  1.7939965E+03 -2.1291828E+01 -4.7533298E-01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02  6.9346838E-06  1.6283747E+03 -2.3960860E+01 -2.6606489E-01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02  2.4451864E-06  1.4489601E+03 -2.5261185E+01 -9.5136466E-02  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -1.0282906E-06  1.2646136E+03 -2.5457646E+01  4.0564047E-02  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -3.6150120E-06  1.0823700E+03 -2.4791204E+01  1.4455863E-01  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -5.4427684E-06  9.0762029E+02 -2.3476673E+01  2.2058891E-01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -6.6340953E-06  7.4430590E+02 -2.1701708E+01  2.7245693E-01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -7.3035099E-06  5.9511569E+02 -1.9626838E+01  3.0389595E-01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -7.5556255E-06  4.6167944E+02 -1.7386323E+01  3.1846931E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -7.4840083E-06  3.4475263E+02 -1.5089652E+01  3.1949489E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -7.1706483E-06  2.4438845E+02 -1.2823498E+01  3.0999234E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -6.6859215E-06  1.6009426E+02 -1.0653985E+01  2.9265022E-01  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02 -6.0889355E-06  9.0971068E+01 -8.6291285E+00  2.6980984E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02 -5.4281600E-06  3.5834814E+01 -6.7813456E+00  2.4346318E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02 -4.7422569E-06 -6.6803088E+00 -5.1299358E+00  2.1526178E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02 -4.0610381E-06 -3.8036261E+01 -3.6834702E+00  1.8653423E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02 -3.4064905E-06 -5.9722279E+01 -2.4420311E+00  1.5830994E-01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02 -2.7938206E-06 -7.3201510E+01 -1.3992660E+00  1.3134705E-01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02 -2.2324801E-06 -7.9871709E+01 -5.4423012E-01  1.0616291E-01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02 -1.7271462E-06 -8.1038424E+01  1.3699283E-01  8.3065685E-02  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02 -1.2786369E-06 -7.7899013E+01  6.5989873E-01  6.2185953E-02  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02 -8.8475096E-07 -7.1535882E+01  1.0403955E+00  4.3507586E-02  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02 -5.4102645E-07 -6.2917318E+01  1.2938531E+00  2.6897312E-02  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02 -2.4141999E-07 -5.2904397E+01  1.4343613E+00  1.2132736E-02  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.1089554E-08 -4.2262515E+01  1.4741826E+00 -1.0712672E-03  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.5396434E-07 -3.1676168E+01  1.4233905E+00 -1.3037637E-02  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  4.6462758E-07 -2.1765692E+01  1.2896827E+00 -2.4103426E-02  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  6.6002858E-07 -1.3104738E+01  1.0783615E+00 -3.4596888E-02  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  8.4624045E-07 -6.2372858E+00  7.9247912E-01 -4.4814898E-02  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  1.0280787E-06 -1.6930382E+00  4.3314484E-01 -5.5000179E-02  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  1.2087298E-06  0.0000000E+00  0.0000000E+00 -6.5317833E-02  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+03  1.6429702E-02  9.7399640E+04  2.0000000E+03 -1.7397864E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.0000000E+04  1.8009843E-01  1.0369139E+06  2.0000000E+04 -1.8683218E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
